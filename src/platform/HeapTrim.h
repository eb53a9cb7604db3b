#pragma once

// Gives the heap's free pages back to the system. For after a large release (a database
// engine and its cache): a program that then waits for hours need not keep them resident.
void ReturnFreeHeap();
