/*
 * Holds the reminder wording for ten languages in a table built at compile time and finds a
 * language's entry by name. The lookup hands out a pointer into that table, so nothing is copied
 * or allocated and a caller must not free it. Titles and texts are views of string literals, which
 * live as long as the program, as does the table itself. Notification copies them into its own
 * strings in LangChanger.
 */
#include "reminders/ReminderTexts.h"

namespace {
// The position inside an entry is the reminder's number less one: index 2 holds the title and text
// of reminder 3, so the order must be the same in all languages. The size 10 has to grow with the
// list, as an eleventh entry would not compile. The language names are the lookup keys and stay in
// English whatever the language of the texts.
constexpr std::array<ReminderLanguage, 10> kReminderTexts{{
    {"English",
     {{
         {"Domestic Cat", "Meow! 😺 Come to the game, feed the cats!🔥"},
         {"Angry Cat", "I won't be angry, come into the game! 😿"},
         {"Otocolobus", "Pet the cat! 😻Everything else is vanity! 🙀"},
         {"Pixel Cat", "Come back to the game, the kitties are waiting for you!🐾"},
         {"Purrflux", "We need more purrflux!😹Come on in the game!💘"},
     }}},
    {"Russian",
     {{
         {"Домашняя кошка", "Мяу! 😺 Зайди в игру, покорми котов!🔥"},
         {"Сердитый кот", "Я не буду злиться, заходи в игру! 😿"},
         {"Манул", "Погладь кота! 😻Все остальное — суета! 🙀"},
         {"Пиксельная кошка", "Возвращайся в игру, котики ждут тебя!🐾"},
         {"Purrflux", "Нужно больше purrflux!😹Заходи в игру!💘"},
     }}},
    {"Chinese",
     {{
         {"家猫", "喵！ 😺 进入游戏，喂猫!🔥"},
         {"愤怒的猫", "我不会生气的，快加入游戏吧! 😿"},
         {"兔猻", "摸摸猫！ 😻其他的都是虚荣! 🙀"},
         {"像素猫", "快来游戏，小猫咪们在等你!🐾"},
         {"Purrflux", "我们需要更多的Purrflux！😹进入游戏！💘"},
     }}},
    {"Spanish",
     {{
         {"Gato domestico", "¡Miau! 😺 Entra en el juego, ¡alimenta a los gatos!🔥"},
         {"Gato enojado", "No me enfadaré, ¡entra en el juego! 😿"},
         {"Otocolobus", "Acaricia al gato. 😻Todo lo demás es vanidad. 🙀"},
         {"Pixel gato", "Vuelve al juego, ¡los gatitos te están esperando!🐾"},
         {"Purrflux", "¡Necesitamos más purrflux!😹¡Entra en el juego!💘"},
     }}},
    {"German",
     {{
         {"Hauskatze", "Miau! 😺 Mitmachen, die Katzen füttern!🔥"},
         {"Wütende Katze", "Ich werde nicht böse sein, steigen Sie ins Spiel ein! 😿"},
         {"Manul", "Streicheln Sie die Katze! 😻Alles andere ist Eitelkeit! 🙀"},
         {"Pixel Kater", "Kommen Sie zurück zum Spiel, die Kätzchen warten auf Sie!🐾"},
         {"Purrflux", "Wir brauchen mehr Purrflux!😹Steigen Sie ins Spiel ein!💘"},
     }}},
    {"Korean",
     {{
         {"국내 고양이", "야옹!  😺 게임에 들어가 고양이에게 먹이를주세요! 🔥"},
         {"화난 고양이", "나는 화를 내지 않을 것입니다. 게임에 들어 오십시오!  😿"},
         {"마눌", "고양이를 쓰다듬 으세요!  😻다른 모든 것은 허영입니다!  🙀"},
         {"무지개 고양이", "게임으로 돌아와 고양이들이 당신을 기다리고 있습니다! 🐾"},
         {"Purrflux ", "Purrflux이 더 필요해! 😹게임을 시작하세요! 💘"},
     }}},
    {"Italian",
     {{
         {"Gatto domestico", "Miao! 😺 Entra nel gioco, dai da mangiare ai gatti!🔥"},
         {"Gatto arrabbiato", "Non mi arrabbio, entra nel gioco! 😿"},
         {"Otocolobus", "Accarezza il gatto! 😻Tutto il resto è vanità! 🙀"},
         {"Gatto pixel", "Torna a giocare, i gattini ti stanno aspettando!🐾"},
         {"Purrflux", "Abbiamo bisogno di più purrflux!😹Entra nel gioco!💘"},
     }}},
    {"Portuguese",
     {{
         {"Gato doméstico", "Miau! 😺 Entre no jogo, alimente os gatos!🔥"},
         {"Gato bravo", "Eu não vou ficar bravo, entre no jogo! 😿"},
         {"Otocolobus", "Animar o gato! 😻Tudo o resto é vaidade! 🙀"},
         {"Pixel Cat", "Volte para o jogo, os gatinhos estão esperando por você!🐾"},
         {"Purrflux", "Precisamos de mais purrflux!😹Entre no jogo!💘"},
     }}},
    {"Japanese",
     {{
         {"飼い猫", "ニャー！  😺 ゲームに参加して、猫に餌をあげよう🔥"},
         {"怒っている猫", "怒らないから、ゲームに参加してね。 😿"},
         {"マヌルネコ", "猫を撫でろ 😻それ以外はすべて虚栄心です。 🙀"},
         {"ピクセル猫", "ゲームに戻ってきてください、子猫たちが待っていますよ。🐾"},
         {"Purrflux", "もっとPurrfluxが必要ですね😹ゲームに参加しよう💘"},
     }}},
    {"French",
     {{
         {"Chat domestique", "Miaou! 😺 Entrez dans le jeu, nourrissez les chats!🔥"},
         {"Chat fâché", "Je ne serai pas fâché, entrez dans le jeu! 😿"},
         {"Manul", "Caressez le chat! 😻Tout le reste n'est que vanité! 🙀"},
         {"Chat pixel", "Reviens dans le jeu, les chatons t'attendent!🐾"},
         {"Purrflux", "Nous avons besoin de plus de purrflux!😹Entrez dans le jeu!💘"},
     }}},
}};
}  // namespace

// Compares the whole name exactly, so case and blanks count: "German" finds the fifth entry, while
// "german" finds nothing. Names are unique in the table, so the first match is the only one.
const ReminderLanguage* FindReminderTexts(std::string_view language) {
    // The loop must bind by reference: the address of a copy would dangle once the function
    // returned.
    for (const auto& entry : kReminderTexts)
        if (entry.language == language) return &entry;
    return nullptr;
}
