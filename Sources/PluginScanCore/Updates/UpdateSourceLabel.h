#pragma once

#include "PluginScanCore/Updates/CatalogHealth.h"

#include <QString>

#include <optional>

/// A source label is "catalog|<grade>|<checked time>", "Downloads/<file name>", or a vendor's host.
namespace wexla::UpdateSourceLabel {

QString catalog(CatalogFreshness grade, Date checkedAt);
QString localInstaller(const QString& fileName);

bool isCatalog(const std::optional<QString>& label);
bool isLocalInstaller(const std::optional<QString>& label);

/// As stored, whether or not it is a known grade. Nothing for another source's label.
std::optional<QString> catalogGrade(const std::optional<QString>& label);
std::optional<Date> catalogCheckedAt(const std::optional<QString>& label);

} // namespace wexla::UpdateSourceLabel
