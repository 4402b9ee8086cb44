/*
 * Gives each gift box its own picture: setup turns the box's index into a sprite name and shows it
 * on the sprite that the template binds.
 */
#include "store/mysterygift/sweetsurprize/SweetSurprizeChocolate.h"

#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "store/mysterygift/pieces/GiftSprite.h"

namespace casino {

REGISTER_COMPONENT(SweetSurprizeChocolate, MysteryGiftPickemGift);

void SweetSurprizeChocolate::describe(Description<SweetSurprizeChocolate>& type)
{
    type.field("giftSprite", &SweetSurprizeChocolate::giftSprite);
}

void SweetSurprizeChocolate::setup(int index)
{
    // The names count from one, so index 0 shows "Chocolate 1".
    GiftSprite::show(giftSprite, formatText("Chocolate {0}", index + 1));
}

} // namespace casino
