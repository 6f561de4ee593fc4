/*
 * Delivers one localized string to its listeners: enabling registers the text for later deliveries
 * and refreshes it at once, and disabling or destroying takes it off the list.
 */
#include "core/LocalizeStringEvent.h"

#include "core/LocalizationSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"

void LocalizeStringEvent::RefreshString() {
    LocalizationSettings& loc = gameObject().world().System<LocalizationSettings>();
    if (!loc.initializationDone()) return;
    std::string text;
    // A missing table raises the event with empty text, just like a missing key.
    if (auto table = loc.GetTable(tableName))
        if (const std::string* entry = table->GetEntry(entryKey)) text = *entry;
    OnUpdateString.Raise(text);
}

void LocalizeStringEvent::OnEnable() {
    gameObject().world().System<LocalizationSettings>().Register(this);
    RefreshString();
}

void LocalizeStringEvent::OnDisable() {
    if (auto* loc = gameObject().world().FindSystem<LocalizationSettings>()) loc->Unregister(this);
}

void LocalizeStringEvent::OnDestroy() {
    OnDisable();
}
