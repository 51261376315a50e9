/*
 * Answers questions about the machine by asking the system anew on each call, with nothing cached.
 * The language goes through three steps: Locale picks a raw value from the environment,
 * LanguageCodeOf cuts it down to a code, and LanguageNameOf looks that code up in the table. Where
 * the system gives no usable answer, fixed fallbacks such as "en", "Unknown" and "PC" stand in.
 */
#include "host/common/DesktopDevice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/utsname.h>

namespace mw {
namespace {

const std::map<std::string_view, std::string_view> kLanguageNames = {
    {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},   {"el", "Greek"},
    {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},   {"he", "Hebrew"},
    {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},
    {"nb", "Norwegian"}, {"nl", "Dutch"},      {"no", "Norwegian"},  {"pl", "Polish"},   {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},     {"sv", "Swedish"},  {"th", "Thai"},
    {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"}};

// A variable that is set but empty counts as unset, and the search goes on to the next.
std::string Locale() {
    // The order in which the C library itself picks the language of messages.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

utsname SystemName() {
    // Zeroed, so the fields read as empty strings should uname fail.
    utsname name{};
    uname(&name);
    return name;
}

}  // namespace

std::string DesktopDevice::LanguageCodeOf(std::string_view locale) {
    locale = locale.substr(0, locale.find(':'));  // LANGUAGE lists several
    // "pt_BR:en" has become "pt_BR" by now and is cut to "pt". "C.UTF-8" gives "C", then "c", and
    // so ends as "en".
    const std::size_t end = locale.find_first_of("_.@-");
    std::string code(locale.substr(0, end));
    // The parameter is unsigned because tolower is undefined for negative values other than EOF,
    // which a plain char above 0x7F can be.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
    if (code.empty() || code == "c" || code == "posix") return "en";
    return code;
}

std::string DesktopDevice::LanguageNameOf(std::string_view code) {
    const auto it = kLanguageNames.find(code);
    return std::string(it == kLanguageNames.end() ? "Unknown" : it->second);
}

std::string DesktopDevice::Platform() const { return SystemName().sysname; }
std::string DesktopDevice::SystemLanguageCode() const { return LanguageCodeOf(Locale()); }
std::string DesktopDevice::SystemLanguage() const { return LanguageNameOf(SystemLanguageCode()); }
std::string DesktopDevice::ProcessorType() const { return SystemName().machine; }

std::string DesktopDevice::DeviceModel() const {
    std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    // A missing, unreadable or empty file falls through to the general answer.
    if (product && std::getline(product, model) && !model.empty()) return model;
    return "PC";
}

// Looks for one running interface besides loopback that has an IPv4 or IPv6 address. That shows a
// network is attached, not that the internet answers.
Reachability DesktopDevice::Reach() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return Reachability::None;
    bool reachable = false;
    for (const ifaddrs* it = interfaces; it && !reachable; it = it->ifa_next) {
        // The list holds an entry per address, and one without an address has a null pointer here,
        // so that test precedes the use of `sa_family`.
        if (!it->ifa_addr || (it->ifa_flags & IFF_LOOPBACK) || !(it->ifa_flags & IFF_UP) ||
            !(it->ifa_flags & IFF_RUNNING))
            continue;
        const int family = it->ifa_addr->sa_family;
        reachable = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(interfaces);
    return reachable ? Reachability::LocalNetwork : Reachability::None;
}

int DesktopDevice::TimeZoneOffsetSeconds() const {
    // Sets `timezone` from the current zone. In Berlin it is -3600, so the result is 3600,
    // positive to the east.
    tzset();
    // `timezone` is the standard time's offset west of UTC, without summer time.
    return static_cast<int>(-timezone);
}

}  // namespace mw
