#include "platform/HeapTrim.h"

#include <malloc.h>

void ReturnFreeHeap()
{
    malloc_trim(0); // every arena, and free pages inside the heap, not only at its top
}
