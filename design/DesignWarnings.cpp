/*
 * Collects what design steps could not do and turns it into message boxes. Add folds one step's
 * warnings into an accumulator, and Any tells whether a flag is set. ShowDesignWarnings then shows
 * one box per set flag, filled with the table limit that was reached.
 */
#include "design/DesignWarnings.h"

#include <string>

#include "design/BarChoice.h"
#include "design/DesignMessages.h"
#include "model/common/Helpers.h"
#include "model/tables/ModelTables.h"

// Flags combine by OR, so a kind seen in any step stays set; cut-short sections are appended in
// order, duplicates kept.
void DesignWarnings::Add(const DesignWarnings& other) {
    SectionTableFull |= other.SectionTableFull;
    TooManySlabs |= other.TooManySlabs;
    TooManyCrossings |= other.TooManyCrossings;
    TooManyRebars |= other.TooManyRebars;
    BarCountShort |= other.BarCountShort;
    UpperCutShort.insert(UpperCutShort.end(), other.UpperCutShort.begin(), other.UpperCutShort.end());
}

// Reads only the five flags; a non-empty UpperCutShort list alone does not count.
bool DesignWarnings::Any() const {
    return SectionTableFull || TooManySlabs || TooManyCrossings || TooManyRebars || BarCountShort;
}

namespace {

// A line for each section cut short, where its upper bars end.
std::string CutShortLines(const std::vector<UpperBarsCutShort>& sections, const LanguageFlags& languages) {
    // Each entry starts on a new line after the message and gives the slab as "S." with its number
    // and the bare length with no decimals.
    std::string lines;
    for (const UpperBarsCutShort& c : sections)
        lines += "\n" + UiText(DesignMessages::UpperBarsCutShort, languages,
                               {"S." + std::to_string(c.slabNumber), FormatNum(c.bareLength, 0)});
    return lines;
}

}  // namespace

void ShowDesignWarnings(const DesignWarnings& warnings, MessageBoxes& messages, const LanguageFlags& languages) {
    // The limit fills the message's placeholder, and any details are appended after it unchanged.
    auto show = [&](bool occurred, const Bilingual& text, int limit, const std::string& details = {}) {
        if (occurred)
            messages.Show(GetWarningTitle(languages), UiText(text, languages, {std::to_string(limit)}) + details,
                          MsgButtons::Ok, MsgIcon::Exclamation);
    };
    show(warnings.SectionTableFull, DesignMessages::SectionTableFull, ReinforcementSections::MaxSections);
    show(warnings.TooManySlabs, DesignMessages::TooManySlabs, MaxCandidateSlabs);
    show(warnings.TooManyCrossings, DesignMessages::TooManyCrossings, MaxCrossingsPerSlab);
    // The cut-short lines go only into this box, so they appear only when TooManyRebars is set.
    show(warnings.TooManyRebars, DesignMessages::TooManyRebars, ReinforcementSections::MaxRebars,
         CutShortLines(warnings.UpperCutShort, languages));
    show(warnings.BarCountShort, DesignMessages::BarCountShort, MaxBarsPerRecord);
}
