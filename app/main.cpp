#include "platform/Log.h"

int main(int, char**) {
    tavik::Log::Info("Tavik");
    return 0;
}
