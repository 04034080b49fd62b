#pragma once

// The number of blocks from the global operator new not yet given back: the test program
// replaces the global allocation functions to count them.
long liveAllocations();
