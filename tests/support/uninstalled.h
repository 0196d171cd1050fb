#pragma once

namespace support {

/// Takes away what a floor installs as the program starts, as long as it lives, as a program that leaves it out would
/// have it; then installs it again.
template <typename Service>
class Uninstalled {
public:
    Uninstalled() { Service::Install(nullptr); }
    ~Uninstalled() { Service::Install(_installed); }
    Uninstalled(const Uninstalled&) = delete;
    Uninstalled& operator=(const Uninstalled&) = delete;

private:
    decltype(Service::Installed()) _installed = Service::Installed();
};

}  // namespace support
