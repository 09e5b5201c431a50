/*
 * Answers the game's questions about the machine, its clocks and its network. The constructor
 * picks real or virtual behaviour once for the language, the network test and the browser, while
 * the clock methods look at the option on each call. Local time is derived from utcMilliseconds,
 * so both follow the same clock.
 */
#include "platform/device/device.h"

#include <chrono>
#include <ctime>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

namespace velmora {
namespace {

std::string PreferredLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL may return no list, or one with only its closing entry, whose language is null. Both
    // cases fall back to English.
    return locales && locales->language ? locales->language : "en";
}

bool HasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Loopback runs even on a machine without a network, so it does not count.
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

}  // namespace

Device::Device() {
    utsname system{};
    uname(&system);
    model = system.machine;
    operatingSystem = std::string(system.sysname) + ' ' + system.release;
    if (app().options().virtualClock) {
        language = "en";
        isReachable = [] { return true; };
        browser = [](const std::string&) {};
    } else {
        language = PreferredLanguage();
        isReachable = HasNetwork;
        browser = [](const std::string& address) { SDL_OpenURL(address.c_str()); };
    }
}

std::int64_t Device::utcMilliseconds() const {
    // The application's time is in seconds: a start of 5000 and 1.5 seconds give 6500.
    if (const auto start = app().options().virtualClock) return *start + std::llround(app().time().real * 1000);
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Device::localMilliseconds() const {
    const std::int64_t utc = utcMilliseconds();
    if (app().options().virtualClock) return utc;
    const std::time_t seconds = utc / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC and includes daylight saving at that moment, so one
    // hour ahead adds 3,600,000.
    return utc + local.tm_gmtoff * 1000;
}

void Device::openWebPage(const std::string& address) const {
    // The check stands before the call, so it also holds when `browser` has been replaced.
    if (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("file://"))
        browser(address);
}

}  // namespace velmora
