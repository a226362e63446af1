/* A 32-bit program that frees one heap block twice, the fault Wine's heap checking must report
   for the runs of Velmora.scr to mean anything. */
#include <windows.h>

int main(void) {
  HANDLE heap = GetProcessHeap();
  void* block = HeapAlloc(heap, 0, 16);
  HeapFree(heap, 0, block);
  HeapFree(heap, 0, block);
  return 0;
}
