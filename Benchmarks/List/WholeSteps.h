#pragma once

#include "List/Sizes.h"

namespace wexla::bench::list {

/// What a click runs through the model, whole: a move to Unused of one bundle and of a batch, and a new
/// list from a selection. A batch's size, the records already in Unused and a selection grow with the
/// library, so that a move that reads and writes the whole manifest for each bundle, or a list that
/// searches its members for each new one, grows a hundredfold over a tenfold. Each figure is the fastest
/// of three, and its growth from ten thousand plug-ins is held to the list's rule, with the plain sort
/// timed beside it.
void judgeWholeSteps(Figures& figures, const BySize<std::vector<Plugin>>& plugins,
                     const BySize<PlainSort>& plainSorts);

} // namespace wexla::bench::list
