#pragma once

#include <QMargins>

namespace wexla::Metrics {

// The distances between things, from a symbol and its text up to the sections of a page.
inline constexpr int tight = 3;
inline constexpr int close = 6;
inline constexpr int spacing = 8;
inline constexpr int roomy = 12;
inline constexpr int section = 16;

inline constexpr QMargins barMargins{16, 8, 16, 8};
inline constexpr QMargins pageMargins{16, 16, 16, 16};
inline constexpr QMargins cardMargins{12, 12, 12, 12};
inline constexpr QMargins sheetMargins{20, 20, 20, 20};

inline constexpr int controlHeight = 28;
inline constexpr int smallControlHeight = 24;
inline constexpr int tableRowHeight = 26;
inline constexpr int symbolSize = 14;

inline constexpr int controlRadius = 6;
inline constexpr int cardRadius = 9;

inline constexpr double disabledOpacity = 0.42;

} // namespace wexla::Metrics
