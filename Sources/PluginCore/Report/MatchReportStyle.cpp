/*
 * Supplies the page's style sheet as one constant text with a single placeholder, which styleSheet
 * fills with a tier key. Colours are custom properties on the root element, and a media query
 * replaces some of them in dark mode, so the rules further down are written once for both
 * appearances. The class names and data-k values are a contract with the code that builds the
 * HTML: renaming one on either side silently drops the styling, since browsers ignore selectors
 * that match nothing.
 */
#include "PluginCore/Report/MatchReportStyle.h"

namespace wexla::MatchReportHtml {
namespace {

// Each tier key occurs here as a custom property and in the data-k selectors for segment and dot,
// spelled as in MatchReport::tiers, because both are case-sensitive; a new tier needs all of
// these. Dark mode leaves the tier colours, --accent and --accent-dim unchanged, so they have to
// be legible on both backgrounds. --faint is also used by an inline style for unnamed tracks.
// Segment widths may add up to 100% although the bar has 2px gaps, because flex items shrink to
// fit. Everything between the delimiters reaches the page, including any comment added there.
constexpr auto rules = R"css(
:root {
  color-scheme: light dark;
  --canvas: #ffffff;
  --surface: #f8fafc;
  --line: rgba(0,0,0,.10);
  --line-2: rgba(0,0,0,.06);
  --ink: #0f172a;
  --muted: #475569;
  --subtle: #64748b;
  --faint: #94a3b8;
  --accent: #FC50E8;
  --accent-dim: #FC50E820;
  --accent-text: #BA00AB;
  --installed: #00D0B4;
  --wavesShell: #16b1d2;
  --nameMatch: #9285d6;
  --builtin: #6b7480;
  --differentVersion: #f2b705;
  --missing: #ef5350;
  --bar-bg: #e2e8f0;
  --bar-sh: inset 0 1px 2px rgba(0,0,0,0.1), 0 1px 0 rgba(255,255,255,0.5);
  --ul-sh: 0 4px 12px rgba(0,0,0,0.05), inset 0 1px 0 rgba(255,255,255,0.5);
}
@media (prefers-color-scheme: dark) {
  :root {
    --canvas: #0A0A0A;
    --surface: #141414;
    --line: rgba(255,255,255,.10);
    --line-2: rgba(255,255,255,.06);
    --ink: #f8fafc;
    --muted: #a7b0bd;
    --subtle: #7d8794;
    --faint: #5a636e;
    --accent-text: #FC50E8;
    --bar-bg: #000;
    --bar-sh: inset 0 1px 3px rgba(0,0,0,0.8), 0 1px 0 rgba(255,255,255,0.05);
    --ul-sh: 0 4px 12px rgba(0,0,0,0.5), inset 0 1px 0 rgba(255,255,255,0.05);
  }
}
* { box-sizing:border-box }
body {
  margin:0; background:var(--canvas); color:var(--ink); -webkit-font-smoothing:antialiased;
  font:13.5px/1.5 -apple-system,BlinkMacSystemFont,"SF Pro Text",Inter,"Segoe UI",sans-serif
}
.wrap { max-width:640px; margin:0 auto; padding:30px 26px 64px }
.meta {
  font:11px/1 ui-monospace,"SF Mono",Menlo,monospace; letter-spacing:.03em; color:var(--faint);
  text-transform:uppercase; margin-bottom:9px; font-variant-numeric:tabular-nums
}
h1 {
  font-size:25px; font-weight:640; letter-spacing:-.022em; line-height:1.15; margin:0; word-break:break-word
}
.cov { margin:26px 0 34px }
.covhead { display:flex; align-items:baseline; gap:12px; margin-bottom:11px }
.covnum {
  font-size:34px; font-weight:bold; letter-spacing:-.03em; line-height:1; font-variant-numeric:tabular-nums
}
.covnum span { color:var(--subtle); font-weight:600 }
.covword {
  margin-left:auto; font:11px/1 ui-monospace,"SF Mono",Menlo,monospace; text-transform:uppercase;
  letter-spacing:.09em; color:var(--COVERAGE-TIER)
}
.bar {
  display:flex; gap:2px; height:12px; border-radius:3px; overflow:hidden; background:var(--bar-bg);
  box-shadow:var(--bar-sh)
}
.seg { min-width:3px; border-radius:1.5px; box-shadow:inset 0 1px 1px rgba(255,255,255,0.3) }
.legend { display:flex; flex-wrap:wrap; gap:5px 16px; margin-top:13px }
.lg { display:flex; align-items:center; gap:6px; font-size:12px; color:var(--subtle) }
.lg b {
  color:var(--muted); font-weight:600; font-variant-numeric:tabular-nums;
  font-family:ui-monospace,"SF Mono",Menlo,monospace; font-size:11.5px
}
.caveat {
  display:flex; gap:10px; align-items:flex-start; margin:-12px 0 26px; padding:10px 12px;
  border:1px solid var(--line); border-radius:8px; background:var(--surface); color:var(--muted)
}
.caveat b {
  font:10.5px/1 ui-monospace,"SF Mono",Menlo,monospace; text-transform:uppercase; letter-spacing:.09em;
  color:var(--accent-text); padding-top:2px
}
.caveat span { font-size:12.5px; line-height:1.4 }
.dot { width:7px; height:7px; border-radius:2px; flex:none; display:inline-block }
.seg[data-k=installed], .dot[data-k=installed] { background:var(--installed) }
.seg[data-k=wavesShell], .dot[data-k=wavesShell] { background:var(--wavesShell) }
.seg[data-k=nameMatch], .dot[data-k=nameMatch] { background:var(--nameMatch) }
.seg[data-k=builtin], .dot[data-k=builtin] { background:var(--builtin) }
.seg[data-k=differentVersion], .dot[data-k=differentVersion] { background:var(--differentVersion) }
.seg[data-k=missing], .dot[data-k=missing] { background:var(--missing) }
section { margin-bottom:20px }
h2 {
  display:flex; align-items:center; gap:8px; margin:0 0 8px; padding:0 3px;
  font:11px/1 ui-monospace,"SF Mono",Menlo,monospace; text-transform:uppercase; letter-spacing:.08em;
  color:var(--subtle)
}
h2 .dot { border-radius:2px }
h2 .n { margin-left:auto; color:var(--faint); font-variant-numeric:tabular-nums; font-weight:bold }
ul {
  list-style:none; margin:0; padding:2px 12px; background:var(--surface);
  border:1px solid rgba(128,128,128,0.15); border-radius:8px; box-shadow:var(--ul-sh)
}
li { display:flex; align-items:center; gap:10px; padding:9px 0; border-bottom:1px solid var(--line-2) }
li:last-child { border-bottom:0 }
.name { font-weight:520; letter-spacing:-.006em; color:var(--ink) }
.x {
  color:var(--faint); font-size:11.5px; margin-left:6px; font-style:normal;
  font-variant-numeric:tabular-nums; font-family:ui-monospace,"SF Mono",Menlo,monospace; font-weight:bold
}
.vendor { color:var(--faint); font-size:12px }
.sp { flex:1 }
.detail {
  color:var(--faint); font-size:11px; font-family:ui-monospace,"SF Mono",Menlo,monospace;
  text-transform:uppercase; letter-spacing:.03em
}
.find {
  font-size:12px; font-weight:520; text-decoration:none; white-space:nowrap; color:var(--accent-text);
  border:1px solid var(--line); border-radius:6px; padding:3px 10px; transition:.12s
}
.find:hover { background:var(--accent-dim); border-color:var(--accent) }
.sessmeta {
  font:11px/1.5 ui-monospace,"SF Mono",Menlo,monospace; letter-spacing:.03em; color:var(--faint);
  margin:0 0 22px; font-variant-numeric:tabular-nums
}
.sessmeta b { color:var(--subtle); font-weight:600 }
details.tracks { margin-top:24px }
details.tracks>summary {
  cursor:pointer; list-style:none; font:11px/1 ui-monospace,"SF Mono",Menlo,monospace;
  text-transform:uppercase; letter-spacing:.08em; color:var(--subtle); margin-bottom:8px; padding:0 3px
}
details.tracks>summary::-webkit-details-marker { display:none }
details.tracks>summary .chev {
  display:inline-block; transform:rotate(0deg); transition:transform .12s; margin-right:6px
}
details.tracks[open]>summary .chev { transform:rotate(90deg) }
details.tracks .n { color:var(--faint); font-variant-numeric:tabular-nums; font-weight:bold }
.tkind {
  color:var(--faint); font:10.5px ui-monospace,"SF Mono",Menlo,monospace; text-transform:uppercase;
  letter-spacing:.03em
}
.swatch { width:10px; height:10px; border-radius:2px; flex:none; border:1px solid var(--line-2) }
.tnone { color:var(--faint); font-size:12.5px; line-height:1.4; padding:2px 12px 2px 3px }
footer {
  margin-top:36px; padding-top:14px; border-top:1px solid var(--line);
  font:10.5px/1 ui-monospace,"SF Mono",Menlo,monospace; text-transform:uppercase; letter-spacing:.1em;
  color:var(--faint)
}
)css";

} // namespace

// The key becomes part of a property name, so it has to be one of those defined in the root rule:
// "missing" turns "var(--COVERAGE-TIER)" into "var(--missing)" and colours the words beside the
// headline figure red. With an unknown key the property would be undefined, and those words would
// simply inherit the normal text colour. The key is inserted as it is, so it must come from the
// code and not from session data.
QString styleSheet(const QString& coverageTierKey)
{
    // The replacement works on a fresh QString, so the constant stays intact and each call can
    // choose another tier. It is case-sensitive and affects every occurrence, so the placeholder's
    // spelling must not be used for anything else in the rules, and a change to it has to be made
    // in both places.
    return QString(rules).replace("COVERAGE-TIER", coverageTierKey);
}

} // namespace wexla::MatchReportHtml
