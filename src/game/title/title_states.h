#pragma once
// The title screens' state handlers: the title menu, the return to it, the
// title options and, until the load screen exists, a title load entry that
// goes straight back to the menu.
void RegisterTitleStateHandlers();
