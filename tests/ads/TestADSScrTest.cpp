/*
 * Opening the card activates its game object and writes the index after a fixed prefix, so index 7
 * reads "ItypeOfAds - 7"; closing it deactivates the object again.
 */
#include <gtest/gtest.h>

#include "ads/_TestADSScr.h"
#include "platform/Label.h"
#include "platform/Scene.h"

TEST(TestADSScrTest, OpensWithItsNumberAndCloses) {
    Scene scene{Services{}};
    GameObject& card = scene.Create("TestAdsCard");
    auto& diagnostic = card.AddComponent<_TestADSScr>();
    diagnostic.text = &scene.Create("TestAdsText", &card).AddComponent<Label>();
    diagnostic.index = 7;
    card.SetActive(false);
    scene.Load();
    diagnostic.OpenThis();
    EXPECT_TRUE(card.activeSelf());
    EXPECT_EQ(diagnostic.text->text, "ItypeOfAds - 7");
    diagnostic.CloseThis();
    EXPECT_FALSE(card.activeSelf());
}
