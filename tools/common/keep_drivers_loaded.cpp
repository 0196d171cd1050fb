// The OpenGL driver keeps a few allocations in its globals. Unloading it would make the leak checker report those,
// from code that it can no longer name or suppress, so under the sanitizers no library is ever unloaded.
#ifdef __has_feature
#if __has_feature(address_sanitizer)
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
#endif
