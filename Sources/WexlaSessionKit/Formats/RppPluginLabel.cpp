/*
 * Strips the format prefix from the front of a label and the channel notes from its end, then
 * looks for the vendor in what is left. The results are slices of the label, so its text must
 * outlive them.
 */
#include "WexlaSessionKit/Formats/RppPluginLabel.h"

#include "Support/Collections.h"

#include <array>
#include <optional>

namespace wexla {
namespace {

// The colon and space keep the rows apart: "VST: " does not match a label that starts with "VST3:
// ", so their order is free.
constexpr auto formatPrefixes = std::to_array<std::string_view>(
    {"VST: ", "VSTi: ", "VST3: ", "VST3i: ", "CLAP: ", "CLAPi: ", "AU: ", "AUi: "});

struct Bracket {
    std::string_view before;
    std::string_view inside;
};

/// The bracket that ends the text, which may hold others: "Name (Vendor (Brand))".
std::optional<Bracket> lastBracket(std::string_view text)
{
    if (!text.ends_with(')'))
        return std::nullopt;

    // Counts back from the final bracket until its partner brings the depth to 0: "Name (Vendor
    // (Brand))" goes 1, 2, 1, 0 and gives "Vendor (Brand)". Index 0 is not examined, so a text
    // that is one whole bracket stays a name.
    std::size_t depth = 0;
    for (std::size_t index = text.size() - 1; index > 0; --index) {
        if (text[index] == ')')
            ++depth;
        else if (text[index] == '(' && --depth == 0)
            return Bracket{.before = text.substr(0, text.find_last_not_of(' ', index - 1) + 1),
                           .inside = text.substr(index + 1, text.size() - index - 2)};
    }
    return std::nullopt;
}

/// "mono", "8ch", "16->48ch", "32 out".
bool isChannelNote(std::string_view note)
{
    // "16->48ch" leaves the unit "ch", and "32 out" leaves " out" with its space.
    const std::size_t unitStart = note.find_first_not_of("0123456789->");
    if (unitStart == 0 || unitStart == std::string_view::npos)
        return note == "mono";
    const std::string_view unit = note.substr(unitStart);
    return unit == "ch" || unit == " out";
}

std::string_view withoutChannelNotes(std::string_view text)
{
    // "Name (Vendor) (16 out)" loses its last bracket and stops at "(Vendor)".
    for (auto note = lastBracket(text); note && isChannelNote(note->inside); note = lastBracket(text))
        text = note->before;
    return text;
}

} // namespace

RppPluginLabel RppPluginLabel::parse(std::string_view label)
{
    const auto* prefix =
        findFirst(formatPrefixes, [&](std::string_view row) { return label.starts_with(row); });
    const std::string_view text = withoutChannelNotes(label.substr(prefix ? prefix->size() : 0));

    constexpr std::string_view afterVendor = ": ";
    // The prefix is already gone from `text`, so the format is tested on `label`. The vendor ends
    // at the first ": ", and later ones stay in the name.
    if (const auto vendorEnd = text.find(afterVendor); label.starts_with("AU") && vendorEnd != text.npos)
        return {.vendor = text.substr(0, vendorEnd), .name = text.substr(vendorEnd + afterVendor.size())};
    if (const auto vendor = lastBracket(text))
        return {.vendor = vendor->inside, .name = vendor->before};
    return {.name = text};
}

} // namespace wexla
