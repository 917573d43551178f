#pragma once

#include "platform/Services.h"

namespace tavik {

// Installs a set of services until it goes out of scope, restoring the previous set.
class ScopedServices {
public:
    explicit ScopedServices(const Services& services) : previous(Services::current) {
        Services::current = &services;
    }
    ~ScopedServices() { Services::current = previous; }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    const Services* previous;
};

} // namespace tavik
