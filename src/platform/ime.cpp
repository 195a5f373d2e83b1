#include "platform/ime.h"

namespace plat {

namespace {
Ime* g_ActiveIme = nullptr;
}  // namespace

Ime* ActiveIme() { return g_ActiveIme; }

void SetActiveIme(Ime* ime) { g_ActiveIme = ime; }

}  // namespace plat
