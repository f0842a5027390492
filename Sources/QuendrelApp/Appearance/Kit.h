#pragma once

// All that a screen is built from; docs/WIDGET-KIT.md is the guide.

#include "QuendrelApp/Appearance/Badges.h"
#include "QuendrelApp/Appearance/Cells/CellView.h"
#include "QuendrelApp/Appearance/Cells/Cells.h"
#include "QuendrelApp/Appearance/Cells/RowList.h"
#include "QuendrelApp/Appearance/Controls/Button.h"
#include "QuendrelApp/Appearance/Controls/Containers.h"
#include "QuendrelApp/Appearance/Controls/DropZone.h"
#include "QuendrelApp/Appearance/Controls/FormatChip.h"
#include "QuendrelApp/Appearance/Controls/Inputs.h"
#include "QuendrelApp/Appearance/Controls/Label.h"
#include "QuendrelApp/Appearance/Controls/Layout.h"
#include "QuendrelApp/Appearance/Controls/Menus.h"
#include "QuendrelApp/Appearance/Controls/Placeholders.h"
#include "QuendrelApp/Appearance/Controls/Sheet.h"
#include "QuendrelApp/Appearance/Logos/VendorLogo.h"
#include "QuendrelApp/Appearance/PluginListEmptyState.h"
#include "QuendrelApp/Appearance/ScreenServices.h"
#include "QuendrelApp/Appearance/Theme/Symbols.h"
#include "WexlaLocalizationKit/Localized.h"
