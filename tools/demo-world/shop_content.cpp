// The shop: its screen script, pictures and texts (the merchant and the
// items are the scenes' and the tables').
#include "demo-world/content/demo_shop.h"
#include "demo_world.h"

DEMO_CONTENT(shop) {
  if (!datakit::WriteDemoShop(world.folder.string())) {
    world.ok = false;
  }
  for (const datakit::DemoText& text : datakit::DemoShopTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
