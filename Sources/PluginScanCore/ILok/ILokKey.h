#pragma once

#include <QString>

/// The forms in which a licence's names are compared with those of installed products.
namespace wexla::ILokKey {

/// "Acme Audio, Inc." gives "acmeaudio"; a name that is only a suffix gives the empty text.
QString normalizeCompany(const QString& company);

/// "Big  Verb VST3" gives "big verb".
QString normalizeProductName(const QString& name);

/// A normalised name without its blanks and punctuation.
QString looseCollapse(const QString& normalizedName);

} // namespace wexla::ILokKey
