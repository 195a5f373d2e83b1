#pragma once
// The title screens' state handlers: the title menu, the return to it, the
// title options and the title load screen.
void RegisterTitleStateHandlers();
