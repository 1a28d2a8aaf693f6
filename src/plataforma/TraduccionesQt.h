#pragma once
// Qt's own Spanish texts: the standard dialogs (file choice, fonts, printing) and the system reasons
// that Qt reports speak Spanish like the rest of the program. The numbers the program writes and
// reads keep their own conventions: only texts are translated, the locale is left as it is.

// Installs Qt's Spanish translations in the running application; false when they are not installed
// on this computer (the standard texts then stay in English).
bool CargarTraduccionesQt();
