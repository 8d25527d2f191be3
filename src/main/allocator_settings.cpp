// The allocator's settings, read by jemalloc when the program starts. A wave of
// enemies is tens of thousands of small nodes walked every frame; on 4 KB pages that
// walk spends much of its time on address translation, so the heap asks for huge
// pages (a no-op where the system has them switched off).
extern "C" {
// jemalloc looks this name up in the program.
const char* malloc_conf = "thp:always,metadata_thp:auto";
}
