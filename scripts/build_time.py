#!/usr/bin/env python3
"""Compiler time of a ninja build folder, from its .ninja_log and dependency records.

    python3 scripts/build_time.py BUILD_DIR [HEADER ...]

prints the number of jobs, the sum of their times (end - start, the last run of each
output), and the wall time of the build; then, for each HEADER (a path ending such as
engine/core/object.h), how many compiler jobs depend on it, which is what touching it
recompiles, and the time those jobs took. Run it on a clean build: a later incremental
one leaves only its own jobs' times in the log.
"""

import subprocess
import sys
from pathlib import Path


def job_times(build):
    """Output -> milliseconds, the last run of each output."""
    times = {}
    log = Path(build) / ".ninja_log"
    for line in log.read_text().splitlines():
        if line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 5:
            sys.exit(f"{log}: not a ninja log line: {line!r}")
        start, end, _, output, _ = fields
        times[output] = (int(start), int(end))
    return {out: end - start for out, (start, end) in times.items()}, max(e for _, e in times.values())


def dependents(build, header):
    """Outputs whose recorded dependencies include a path ending in `header`."""
    deps = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True, check=True).stdout
    found, total, current = set(), 0, None
    for line in deps.splitlines():
        if line and not line.startswith(" "):
            current = line.split(":")[0]
            total += 1
        elif line.strip().endswith(header):
            found.add(current)
    return found, total


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    times, wall = job_times(build)
    print(f"{build}: {len(times)} jobs, {sum(times.values()) / 1000:.1f} s of job time, {wall / 1000:.1f} s wall")
    for header in sys.argv[2:]:
        found, total = dependents(build, header)
        spent = sum(times.get(out, 0) for out in found) / 1000
        print(f"  {header}: {len(found)} of {total} compiler jobs depend on it ({spent:.1f} s of their time)")


if __name__ == "__main__":
    main()
