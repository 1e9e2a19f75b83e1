/*
 * Builds the time text of a log entry from the current local time and the separators of the user's
 * locale. CurrentLogTime fetches both and passes them to FormatLogTime, which knows nothing of
 * locales. Windows gives the separators directly; elsewhere they are picked out of the locale's
 * date and time patterns. A separator that can't be had or used leaves its default in place,
 * independently of the other.
 */
#include "deploy/LogTime.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <clocale>
#endif

namespace veldra {

namespace {

bool UsableSeparator(char c) {
    const auto u = static_cast<unsigned char>(c);
    const bool alphanumeric = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
    return u >= 0x20 && u < 0x7F && !alphanumeric && c != '%';
}

struct Separators {
    char date = '/';
    char time = ':';
};

Separators UserSeparators() {
    Separators result;
#ifdef _WIN32
    char buffer[8] = {};
    // The count returned includes the terminating null, so 1 is an empty separator and 0 a
    // failure. Of a longer one only the first character is kept.
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDATE, buffer, sizeof buffer) > 1 && UsableSeparator(buffer[0]))
        result.date = buffer[0];
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIME, buffer, sizeof buffer) > 1 && UsableSeparator(buffer[0]))
        result.time = buffer[0];
#else
    // The user's time locale from the environment, whatever the process's
    // global locale is; left at the defaults when it is not installed.
    if (locale_t user = newlocale(LC_TIME_MASK, "", nullptr)) {
        // The pattern belongs to the locale object, so it must be read before freelocale.
        if (const char* pattern = nl_langinfo_l(D_FMT, user))
            result.date = SeparatorOfPattern(pattern, result.date);
        if (const char* pattern = nl_langinfo_l(T_FMT, user))
            result.time = SeparatorOfPattern(pattern, result.time);
        freelocale(user);
    }
#endif
    return result;
}

}  // namespace

std::string FormatLogTime(const std::tm& time, char dateSeparator, char timeSeparator) {
    char text[64];
    // tm_mon counts from 0 and tm_year from 1900: month 2 and year 124 print as 03 and 2024.
    std::snprintf(text, sizeof text, "%02d%c%02d%c%04d %02d%c%02d%c%02d", time.tm_mday, dateSeparator,
                  time.tm_mon + 1, dateSeparator, time.tm_year + 1900, time.tm_hour, timeSeparator, time.tm_min,
                  timeSeparator, time.tm_sec);
    return text;
}

char SeparatorOfPattern(const std::string& pattern, char fallback) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%') {
            ++i;  // the conversion letter, after any E or O modifier
            while (i < pattern.size() && (pattern[i] == 'E' || pattern[i] == 'O')) ++i;
            continue;
        }
        // The first literal decides, even when unusable: later ones are not tried. "%T" has none
        // and falls back.
        return UsableSeparator(pattern[i]) ? pattern[i] : fallback;
    }
    return fallback;
}

std::string CurrentLogTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    const Separators separators = UserSeparators();
    return FormatLogTime(local, separators.date, separators.time);
}

}  // namespace veldra
