#pragma once
// The maker's web page and mail address, as the info dialog links to them.
// A packager sets the real ones at configure time (WH_INFO_WEB_ADDRESS and
// WH_INFO_MAIL_ADDRESS); the defaults point to a reserved example domain.

#ifndef WH_INFO_WEB_ADDRESS
#define WH_INFO_WEB_ADDRESS "https://www.example.org/"
#endif
#ifndef WH_INFO_MAIL_ADDRESS
#define WH_INFO_MAIL_ADDRESS "info@example.org"
#endif

inline constexpr const char* InfoWebAddress = WH_INFO_WEB_ADDRESS;
inline constexpr const char* InfoMailAddress = WH_INFO_MAIL_ADDRESS;
