// Colours: the window's named colours, as the Windows default scheme shows
// them. Constants only.
#pragma once

#include <QColor>

namespace dv {

inline constexpr QRgb kTeal = qRgb(0, 128, 128);
inline constexpr QRgb kLime = qRgb(0, 255, 0);
inline constexpr QRgb kAqua = qRgb(0, 255, 255);
inline constexpr QRgb kCream = qRgb(255, 251, 240);
inline constexpr QRgb kMoneyGreen = qRgb(192, 220, 192);
inline constexpr QRgb kSilver = qRgb(192, 192, 192);
inline constexpr QRgb kPaleBlue = qRgb(201, 222, 245);    // stored as 16113353
inline constexpr QRgb kPaleViolet = qRgb(234, 213, 255);  // stored as 16766442
inline constexpr QRgb kWindow = qRgb(255, 255, 255);
inline constexpr QRgb kWindowText = qRgb(0, 0, 0);
inline constexpr QRgb kBtnFace = qRgb(240, 240, 240);
inline constexpr QRgb kMenuBar = qRgb(240, 240, 240);
inline constexpr QRgb kInfoBk = qRgb(255, 255, 225);

}  // namespace dv
