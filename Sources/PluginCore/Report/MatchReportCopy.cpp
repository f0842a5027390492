/*
 * Holds the page's fixed texts in five languages and picks among them. One constant per language
 * fills the same set of fields, and forLanguage returns a reference to the one asked for. Tier
 * texts are found in two steps: a table maps the tier key to two member pointers, and these are
 * then applied to whichever language object the lookup is called on. A new tier therefore needs
 * its fields in Copy, its texts in each language and one row in the table.
 */
#include "PluginCore/Report/MatchReportCopy.h"

#include "Support/Collections.h"

namespace wexla::MatchReportHtml {
namespace {

// A field left out of such an initializer would compile and become a null pointer, so each
// language has to name them all. Entities work only in texts the page inserts as they are, such as
// the one in findIt. The headline words, the report title and the tier and legend labels are
// escaped again on the way, so an entity there would show up literally.
constexpr Copy english{
    .sampleRate = "Sample rate",
    .bitDepth = "Bit depth",
    .length = "Length",
    .start = "Start",
    .frameRate = "Frame rate",
    .tracks = "Tracks",
    .unavailable = "Track list unavailable for this format.",
    .noTracks = "No tracks.",
    .findIt = "Find&nbsp;it",
    .caveat = "Caveat",
    .footer = "WEXLA Scan",
    .ready = "ready to open",
    .unavailablePlugins = "plugin list unavailable",
    .toInstall = "to install",
    .reportTitle = "Plugin Cross-Reference",
    .coveragePlugins = "plugins",
    .coverageInstances = "instances",
    .coverageScanned = "scanned",
    .tierInstalled = "Installed",
    .tierWavesShell = "Via Waves shell",
    .tierNameMatch = "Name-matched (confirm)",
    .tierBuiltin = "Built-in (comes with the DAW)",
    .tierDifferentVersion = "Different version",
    .tierMissing = "Not installed",
    .legendInstalled = "Installed",
    .legendWavesShell = "Waves shell",
    .legendNameMatch = "Name match",
    .legendBuiltin = "Built-in",
    .legendDifferentVersion = "Diff version",
    .legendMissing = "Missing",
    .haveSuggestion = "have",
    .unnamedTrack = "(unnamed)",
};

// The page writes a number and a space before the coverage texts and toInstall, which is why these
// begin with a measure word: 3 missing plug-ins give "3 個待安裝".
constexpr Copy traditionalChinese{
    .sampleRate = "取樣率",
    .bitDepth = "位元深度",
    .length = "長度",
    .start = "起始",
    .frameRate = "影格率",
    .tracks = "軌道",
    .unavailable = "此格式無法取得軌道清單",
    .noTracks = "沒有軌道",
    .findIt = "尋找",
    .caveat = "注意",
    .footer = "WEXLA Scan",
    .ready = "可開啟",
    .unavailablePlugins = "無法取得 plugin 清單",
    .toInstall = "個待安裝",
    .reportTitle = "Plugin 對照",
    .coveragePlugins = "個 plugin",
    .coverageInstances = "個 instance",
    .coverageScanned = "個已掃描",
    .tierInstalled = "已安裝",
    .tierWavesShell = "經 Waves shell",
    .tierNameMatch = "名稱相符（待確認）",
    .tierBuiltin = "DAW 內建（隨 DAW 附帶）",
    .tierDifferentVersion = "版本不同",
    .tierMissing = "未安裝",
    .legendInstalled = "已安裝",
    .legendWavesShell = "Waves shell",
    .legendNameMatch = "名稱相符",
    .legendBuiltin = "DAW 內建",
    .legendDifferentVersion = "版本不同",
    .legendMissing = "缺少",
    .haveSuggestion = "可改用",
    .unnamedTrack = "（未命名）",
};

// The fields stand in the same order as in the struct, as designated initializers require; a new
// text goes to the same place in each language.
constexpr Copy simplifiedChinese{
    .sampleRate = "采样率",
    .bitDepth = "位深",
    .length = "长度",
    .start = "起始",
    .frameRate = "帧率",
    .tracks = "轨道",
    .unavailable = "此格式无法取得轨道清单",
    .noTracks = "没有轨道",
    .findIt = "寻找",
    .caveat = "注意",
    .footer = "WEXLA Scan",
    .ready = "可开启",
    .unavailablePlugins = "无法取得 plugin 清单",
    .toInstall = "个待安装",
    .reportTitle = "Plugin 对照",
    .coveragePlugins = "个 plugin",
    .coverageInstances = "个 instance",
    .coverageScanned = "个已扫描",
    .tierInstalled = "已安装",
    .tierWavesShell = "经 Waves shell",
    .tierNameMatch = "名称相符（待确认）",
    .tierBuiltin = "DAW 内建（随 DAW 附带）",
    .tierDifferentVersion = "版本不同",
    .tierMissing = "未安装",
    .legendInstalled = "已安装",
    .legendWavesShell = "Waves shell",
    .legendNameMatch = "名称相符",
    .legendBuiltin = "DAW 内建",
    .legendDifferentVersion = "版本不同",
    .legendMissing = "缺少",
    .haveSuggestion = "可改用",
    .unnamedTrack = "（未命名）",
};

// The page puts a space and the name of the alternative after haveSuggestion, so the text has to
// read well as a lead-in.
constexpr Copy japanese{
    .sampleRate = "サンプルレート",
    .bitDepth = "ビット深度",
    .length = "長さ",
    .start = "開始",
    .frameRate = "フレームレート",
    .tracks = "トラック",
    .unavailable = "この形式ではトラックリストを利用できません",
    .noTracks = "トラックなし",
    .findIt = "検索",
    .caveat = "注意",
    .footer = "WEXLA Scan",
    .ready = "開けます",
    .unavailablePlugins = "plugin リストを取得できません",
    .toInstall = "個をインストール",
    .reportTitle = "プラグイン相互参照",
    .coveragePlugins = "プラグイン",
    .coverageInstances = "インスタンス",
    .coverageScanned = "スキャン済",
    .tierInstalled = "インストール済",
    .tierWavesShell = "Waves shell 経由",
    .tierNameMatch = "名前一致（要確認）",
    .tierBuiltin = "DAW 内蔵（DAW 付属）",
    .tierDifferentVersion = "バージョン違い",
    .tierMissing = "未インストール",
    .legendInstalled = "インストール済",
    .legendWavesShell = "Waves shell",
    .legendNameMatch = "名前一致",
    .legendBuiltin = "DAW 内蔵",
    .legendDifferentVersion = "バージョン違い",
    .legendMissing = "未検出",
    .haveSuggestion = "代替：",
    .unnamedTrack = "（名称未設定）",
};

// Here too the counted texts follow a number, so 2 missing plug-ins read "2 개 설치 필요".
constexpr Copy korean{
    .sampleRate = "샘플레이트",
    .bitDepth = "비트 깊이",
    .length = "길이",
    .start = "시작",
    .frameRate = "프레임 레이트",
    .tracks = "트랙",
    .unavailable = "이 포맷에서는 트랙 목록을 가져올 수 없습니다",
    .noTracks = "트랙 없음",
    .findIt = "찾기",
    .caveat = "주의",
    .footer = "WEXLA Scan",
    .ready = "열기 가능",
    .unavailablePlugins = "플러그인 목록을 가져올 수 없음",
    .toInstall = "개 설치 필요",
    .reportTitle = "플러그인 대조",
    .coveragePlugins = "개 플러그인",
    .coverageInstances = "개 인스턴스",
    .coverageScanned = "개 스캔됨",
    .tierInstalled = "설치됨",
    .tierWavesShell = "Waves shell 경유",
    .tierNameMatch = "이름 일치 (확인 필요)",
    .tierBuiltin = "DAW 내장 (DAW에 포함)",
    .tierDifferentVersion = "버전 다름",
    .tierMissing = "설치되지 않음",
    .legendInstalled = "설치됨",
    .legendWavesShell = "Waves shell",
    .legendNameMatch = "이름 일치",
    .legendBuiltin = "DAW 내장",
    .legendDifferentVersion = "버전 다름",
    .legendMissing = "누락",
    .haveSuggestion = "대안:",
    .unnamedTrack = "(이름 없음)",
};

// Ties a tier key to the fields that hold its texts. The pointers name members of Copy rather than
// strings, so a single table serves all the languages.
struct TierTexts {
    const char* key;
    const char* Copy::*heading;
    const char* Copy::*legend;
};

// The keys have to be spelled exactly as in MatchReport::tiers. The order of the rows does not
// affect the page, because rows are found by key.
constexpr auto tierTexts = std::to_array<TierTexts>({
    {"installed", &Copy::tierInstalled, &Copy::legendInstalled},
    {"wavesShell", &Copy::tierWavesShell, &Copy::legendWavesShell},
    {"nameMatch", &Copy::tierNameMatch, &Copy::legendNameMatch},
    {"builtin", &Copy::tierBuiltin, &Copy::legendBuiltin},
    {"differentVersion", &Copy::tierDifferentVersion, &Copy::legendDifferentVersion},
    {"missing", &Copy::tierMissing, &Copy::legendMissing},
});

// Gives a pointer into the constant table, or null if no row has the key, which both callers
// check. The match is case-sensitive: "missing" is found, "Missing" is not.
const TierTexts* textsOf(const QString& tierKey)
{
    return findFirst(tierTexts, [&](const TierTexts& texts) { return tierKey == texts.key; });
}

} // namespace

// The result refers to a constant with static lifetime, so callers may keep the reference.
const Copy& Copy::forLanguage(MatchReport::ReportLanguage language)
{
    using enum MatchReport::ReportLanguage;
    // Without a default label, compilers can warn here when a language is added to the enum but
    // not handled.
    switch (language) {
    case en:
        return english;
    case zhHant:
        return traditionalChinese;
    case zhHans:
        return simplifiedChinese;
    case ja:
        return japanese;
    case ko:
        return korean;
    }
    // Reaching this point is undefined behaviour, so the argument must be one of the five
    // enumerators and not a number cast unchecked.
    Q_UNREACHABLE();
}

// For "missing" the English object gives "Missing", the short form for the legend under the bar.
// The fallback is the key as plain text, not HTML.
QString Copy::legendLabel(const QString& tierKey) const
{
    const TierTexts* texts = textsOf(tierKey);
    return texts ? this->*texts->legend : tierKey;
}

// Works like legendLabel but takes the longer text for a section heading: "missing" gives "Not
// installed" in English.
QString Copy::tierHeadingText(const QString& tierKey) const
{
    const TierTexts* texts = textsOf(tierKey);
    return texts ? this->*texts->heading : tierKey;
}

} // namespace wexla::MatchReportHtml
