#pragma once
// Points the hub's saved-progress links (SaveManagerLinks) at the live save manager. Each call
// finds the manager when it is made, so a link outliving the manager answers its default.
void BindSaveManagerLinks();
