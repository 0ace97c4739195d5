#pragma once
// Older panel types kept so that scenes and templates naming them still load.
//
// SettingsPanel is a plain dialog panel whose OnSettingsShown is its OnVisibleChanged. The
// aliases under Vorn::Linker add nothing to their base but, for some, an empty marker field
// `lm`; creating one creates its base with the base's defaults.
#include "engine/core/EventList.h"
#include "framework/core/Alignment.h"
#include "framework/core/CanvasBlocker.h"
#include "framework/core/DialoguePanel.h"
#include "framework/core/PausePanel.h"
#include "framework/core/PointerClickHandler.h"
#include "framework/core/QuitMenu.h"
#include "framework/core/ServiceMessage.h"
#include "framework/core/SmartRatio.h"
#include "framework/core/VornSettingsData.h"
#include "framework/core/WarningPanel.h"

namespace Vorn {

struct LinkerWarning {};

// Obsolete: use DialoguePanel.
class SettingsPanel : public DialoguePanel {
public:
    LinkerWarning lw;
    Engine::EventList<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

}  // namespace Vorn

namespace Vorn::Linker {

// Obsolete aliases.
class Alignment : public Vorn::Alignment {
public:
    LinkerWarning lm;
};
class CanvasBlocker : public Vorn::CanvasBlocker {
public:
    LinkerWarning lm;
};
class DialoguePanel : public Vorn::DialoguePanel {
public:
    LinkerWarning lm;
};
class PausePanel : public Vorn::PausePanel {
public:
    LinkerWarning lm;
};
class PointerClickHandler : public Vorn::PointerClickHandler {
public:
    LinkerWarning lm;
};
class QuitMenu : public Vorn::QuitMenu {
public:
    LinkerWarning lm;
};
// Derives from DialoguePanel, not from SettingsPanel.
class SettingsPanel : public Vorn::DialoguePanel {
public:
    LinkerWarning lm;
};
class SmartAspectRatio : public Vorn::SmartAspectRatio {};

// Current aliases.
class ServiceMessage : public Vorn::ServiceMessage {};
class WarningPanel : public Vorn::WarningPanel {};
class ProjectSettingsContainer : public Vorn::VornSettingsData {};

}  // namespace Vorn::Linker
