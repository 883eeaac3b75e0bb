// The application looks (commands 205 to 219): each one a Qt style with a
// palette of its own, remembered in the settings as "ApplicationLook".
#pragma once

// The look stored in the settings, 210 when none is.
int StoredApplicationLook();
void StoreApplicationLook(int look);
// Applies the look to the whole application at once.
void ApplyApplicationLook(int look);
bool IsApplicationLook(int id);
