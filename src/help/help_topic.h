// Showing a topic, as far as the documents go: its lines read into the view and the history.
#pragma once

#include <string_view>

#include "core/dialogs.h"
#include "help/help_file.h"
#include "help/help_history.h"
#include "help/help_view.h"

namespace korva {

// The topic named `name` (found by its key) read from `file` into `view`, shown from its
// first line and column without a selected link, and noted in `history`. False after its
// box for an empty name, a topic that is not there, or lines that cannot be read (memory);
// the view and the history then stay as they were.
bool OpenTopic(Dialogs& ui, const HelpFile& file, std::string_view name, HelpView& view,
               TopicHistory& history);
// The same for topic `number` (from 1) of the index, noted in the history as `name`: for a
// topic found otherwise than by its name, which an earlier topic of the same key would take.
bool OpenTopicAt(Dialogs& ui, const HelpFile& file, int number, std::string_view name,
                 HelpView& view, TopicHistory& history);

}  // namespace korva
