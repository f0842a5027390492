/*
 * Reduces HTML to plain text and the file names of its links in a single forward pass. The main
 * loop takes a comment, a tag or a run of text from the front until nothing is left, and each step
 * uses up at least one character. Tags become blanks or line breaks, and entities are decoded only
 * at the end.
 */
#include "PluginScanCore/Updates/PageText.h"

#include "Support/Collections.h"

#include <QRegularExpression>
#include <QUrl>

#include <array>

namespace wexla {
namespace {

/// Every other element ends a line, so that an unknown one never joins two texts.
constexpr auto inlineElements = std::to_array<QStringView>(
    {u"a", u"b", u"code", u"em", u"i", u"small", u"span", u"strong", u"sub", u"sup", u"td", u"th", u"u"});

/// Not shown, or shown as no longer true.
constexpr auto skippedElements =
    std::to_array<QStringView>({u"del", u"s", u"script", u"strike", u"style", u"template"});

/// What follows the first `marker`; nothing if there is none.
QStringView after(QStringView text, QStringView marker)
{
    // With no marker the result is empty, so an unclosed comment or skipped element ends the whole
    // page.
    const qsizetype position = text.indexOf(marker, 0, Qt::CaseInsensitive);
    return position < 0 ? QStringView() : text.sliced(position + marker.size());
}

/// The length of the tag at the start. A ">" in a quoted attribute does not end it.
qsizetype tagLength(QStringView html)
{
    std::optional<QChar> quote;
    // A quote opens only right after an equals sign, so a stray apostrophe in a tag does not hide
    // its end. For <a title="a>b"> the length is 15, not 12. A tag that never ends takes all the
    // rest.
    for (qsizetype index = 1; index < html.size(); ++index) {
        const QChar character = html[index];
        if (quote && character == *quote)
            quote.reset();
        else if (!quote && html[index - 1] == u'=' && (character == u'"' || character == u'\''))
            quote = character;
        else if (!quote && character == u'>')
            return index + 1;
    }
    return html.size();
}

QString elementName(QStringView tag)
{
    // For </TD> this gives "td". A doctype gives an empty name, which counts as an unknown element
    // and ends a line.
    const QStringView name = tag.sliced(tag.startsWith(u"</") ? 2 : 1);
    const auto end = std::ranges::find_if_not(name, [](QChar each) { return each.isLetterOrNumber(); });
    return QStringView(name.begin(), end).toString().toLower();
}

std::optional<QString> linkedFileName(QStringView tag)
{
    // The three ways to quote the value share group 1. For href="/get/Tool%201.2.pkg?x=1" the file
    // name is "Tool 1.2.pkg"; an address that ends in a slash has none.
    static const QRegularExpression href(R"re(\shref\s*=\s*(?|"([^"]*)"|'([^']*)'|([^\s>]+)))re",
                                         QRegularExpression::CaseInsensitiveOption);
    const QString name = QUrl(href.match(tag.toString()).captured(1)).fileName();
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

QString character(const QString& entity)
{
    // Both "#8482" and "#x2122" give the trademark sign. Surrogates and codes beyond Unicode fall
    // through to the table, which does not have them, and become the replacement character, as
    // unknown names do.
    if (entity.startsWith(u'#')) {
        const bool isHexadecimal = entity.startsWith(u"#x", Qt::CaseInsensitive);
        const char32_t code =
            isHexadecimal ? entity.sliced(2).toUInt(nullptr, 16) : entity.sliced(1).toUInt();
        // One malformed character would make the whole text unreadable to regular expressions.
        if (code <= QChar::LastValidCodePoint && !QChar::isSurrogate(code))
            return QString::fromUcs4(&code, 1);
    }
    static const QHash<QString, QString> named{{"nbsp", " "},  {"amp", "&"}, {"ndash", "–"}, {"mdash", "—"},
                                               {"trade", "™"}, {"reg", "®"}, {"euro", "€"},  {"pound", "£"}};
    return named.value(entity, QChar(QChar::ReplacementCharacter));
}

QString withEntitiesDecoded(const QString& text)
{
    static const QRegularExpression entity("&(#?[0-9A-Za-z]{1,8});");
    QString decoded;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : entity.globalMatch(text)) {
        // Decoded text is not scanned again, so "&amp;reg;" becomes "&reg;" and not the sign.
        decoded += text.sliced(copied, match.capturedStart() - copied) + character(match.captured(1));
        copied = match.capturedEnd();
    }
    return decoded + text.sliced(copied);
}

/// Takes the tag at the start into the page and returns the rest.
QStringView readTag(QStringView html, PageText& page)
{
    const QStringView tag = html.first(tagLength(html));
    const QStringView rest = html.sliced(tag.size());
    const QString element = elementName(tag);

    // The separator comes first, for opening and closing tags alike. "<p>A<b>B</b></p>" becomes a
    // line break, "A B ", and another line break.
    page.text += contains(inlineElements, element) ? u' ' : u'\n';
    if (tag.startsWith(u"</"))
        return rest;
    if (contains(skippedElements, element))
        return after(rest, QString("</" + element + '>'));
    if (const auto fileName = element == u"a" ? linkedFileName(tag) : std::nullopt)
        page.linkedFileNames.append(*fileName);
    return rest;
}

} // namespace

PageText PageText::fromHtml(QStringView html)
{
    PageText page;
    while (!html.isEmpty()) {
        if (html.startsWith(u"<!--")) {
            html = after(html, u"-->");
        } else if (html.startsWith(u'<')) {
            html = readTag(html, page);
        } else {
            // Without another "<" the index is -1, and left then takes everything. Line breaks in
            // the source are only blanks in HTML, so they must not look like the end of a block.
            const QStringView run = html.left(html.indexOf(u'<'));
            page.text += run.toString().replace(u'\n', u' ');
            html = html.sliced(run.size());
        }
    }
    // Decoding after the tags are gone keeps "&#60;b&#62;" as the visible text "<b>" instead of a
    // tag.
    page.text = withEntitiesDecoded(page.text);
    return page;
}

} // namespace wexla
