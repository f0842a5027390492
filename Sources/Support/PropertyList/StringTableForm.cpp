#include "Support/PropertyList/Forms.h"

namespace wexla::PropertyListForms {
namespace {

class StringTableReader {
public:
    explicit StringTableReader(QStringView text) : m_rest(text) {}

    PropertyList::Dictionary table()
    {
        PropertyList::Dictionary entries;
        for (skipSpace(); !m_rest.isEmpty(); skipSpace()) {
            if (std::ssize(entries) >= objectLimit)
                fail();
            QString key = string();
            expect(u'=');
            entries.insert_or_assign(std::move(key), string());
            expect(u';');
        }
        return entries;
    }

private:
    [[noreturn]] void fail() const
    {
        throw PropertyListError("The string table is malformed " + QString::number(m_rest.size())
                                + " characters before its end.");
    }

    QStringView take(qsizetype count)
    {
        if (count > m_rest.size())
            fail();
        const QStringView taken = m_rest.first(count);
        m_rest = m_rest.sliced(count);
        return taken;
    }

    QChar next() { return take(1).front(); }

    void skipSpace()
    {
        while (!m_rest.isEmpty()) {
            if (m_rest.front().isSpace()) {
                next();
            } else if (m_rest.startsWith(u"//")) {
                const qsizetype end = m_rest.indexOf(u'\n');
                take(end < 0 ? m_rest.size() : end);
            } else if (m_rest.startsWith(u"/*")) {
                const qsizetype end = m_rest.indexOf(u"*/", 2);
                if (end < 0)
                    fail();
                take(end + 2);
            } else {
                return;
            }
        }
    }

    void expect(QChar mark)
    {
        skipSpace();
        if (next() != mark)
            fail();
    }

    QString string()
    {
        skipSpace();
        return m_rest.startsWith(u'"') ? quoted() : bare();
    }

    QString bare()
    {
        const auto* const end = std::ranges::find_if_not(
            m_rest, [](QChar unit) { return unit.isLetterOrNumber() || QStringView(u"_.-").contains(unit); });
        if (end == m_rest.begin())
            fail();
        return take(end - m_rest.begin()).toString();
    }

    QString quoted()
    {
        next();
        QString text;
        for (QChar unit = next(); unit != u'"'; unit = next())
            text += unit == u'\\' ? escaped() : unit;
        return text;
    }

    QChar escaped()
    {
        switch (const QChar unit = next(); unit.unicode()) {
        case u'n':
            return u'\n';
        case u'r':
            return u'\r';
        case u't':
            return u'\t';
        case u'u':
        case u'U':
            return codeUnit();
        default:
            return unit;
        }
    }

    QChar codeUnit()
    {
        bool isValid = false;
        const ushort value = take(4).toUShort(&isValid, 16);
        if (!isValid)
            fail();
        return value;
    }

    QStringView m_rest;
};

} // namespace

PropertyList readStringTable(QStringView text)
{
    return StringTableReader(text).table();
}

} // namespace wexla::PropertyListForms
