// A program for the tests to find: it runs until the event named on its
// command line is set (at most a minute) and carries a version resource.
#include <windows.h>

#include "platform/win32/unique_handle.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const setvora::UniqueKernelHandle stop(OpenEventA(SYNCHRONIZE, FALSE, argv[1]));
    if (!stop) return 3;
    return WaitForSingleObject(stop.Get(), 60000) == WAIT_OBJECT_0 ? 0 : 4;
}
