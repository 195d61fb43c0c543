// The ordinary random events: a story, three options and the reward kind each one pays. The
// texts are fixed; only the amounts follow the player's power and the Penguin boost.
#include "core/game_manager.h"
#include "events/random_event.h"

namespace events {

// One row of the table below, read by openOrdinary. The rows are filled by position, so a new or
// moved field needs every row changed with it. The pointers refer to string literals, which live
// as long as the program, so nothing here is owned or freed. labels and kinds are parallel: place
// 0 is the first button, place 2 the third, and a label's promise holds only if the kind in the
// same place matches it.
struct RandomEvent::OrdinaryEvent {
    const char* title;
    // Font size of the title alone, 45 or 60 in the table; the story sets its own size in its
    // text.
    int titleSize;
    // A colour name that goes unchanged into the title's colour tag, so it must be one the markup
    // knows.
    const char* titleColour;
    // Markup text that starts with a line break and opens a font size of 25. Its last three lines
    // describe the choices in colour, and nothing checks them against kinds.
    const char* story;
    // Button texts: the action, a blank line and the promised reward in brackets. They are only
    // shown; what gets paid depends on kinds.
    const char* labels[3];
    // Compared letter for letter in amountFor, which sets the amount, and again in
    // applyRewardKind, which pays it. A kind needs a branch in both: unknown to the first it gets
    // the amount 0, unknown to the second it pays nothing.
    const char* kinds[3];
};

// Ordered by event index, from -7 to 22 (16 is the Omen start, not listed here).
static const RandomEvent::OrdinaryEvent kEvents[] = {
    // -7
    {"A Chill Race",
     45,
     "cornflowerblue",
     "\n"
     "[font_size=25]Snow crunches under your boots as you reach the top of the mountain. A "
     "crowd has gathered around a wooden gate, and a man in a bright red scarf waves you "
     "over. At his feet a small penguin with wild yellow feathers above its eyes hops from "
     "foot to foot.\n"
     "\n"
     "\"A race to the bottom!\" he shouts. \"My friend and I have never lost. Beat us down "
     "the slope and you may take whatever you find on the way.\" The penguin squawks as if it "
     "agrees.\n"
     "\n"
     "You strap on a pair of borrowed skis and look down. Three lines lead down the slope: "
     "one weaves between tall pines, one cuts through frozen bushes heavy with berries and "
     "leaves, and one runs straight down, fast and steep, right beside the penguin's path.\n"
     "\n"
     "[color=brown]You could race through the trees and break off branches as you "
     "pass.[/color]\n"
     "[color=green]You could steal through the shrubs and fill your pockets with frozen "
     "herbs.[/color]\n"
     "[color=cornflowerblue]You could go straight and try to snatch the penguin on the way "
     "down.[/color]",
     {"Through The Trees!\n\n(Bonus Wood)", "Steal The Shrubs!\n\n(Bonus Herbs)",
      "Go Straight!\n\n(3x Penguin Rolls)"},
     {"Wood", "Herbs", "Penguin"}},
    // -6
    {"The Snorg Forge",
     45,
     "white",
     "\n"
     "[font_size=25]A trail of shining slime leads you off the road and into a cave you have "
     "never seen before. The walls glow a dull orange, and the air grows hotter with every "
     "step you take.\n"
     "\n"
     "At the end of the tunnel lies a forge the size of a town hall. Dozens of Giga-Snails "
     "slide between anvils and furnaces, hauling logs for the fires and carts of raw ore for "
     "the moulds. In the middle of it all stands a huge frame of iron in the shape of a "
     "shell. They are building a new body for Snorg.\n"
     "\n"
     "Nobody has noticed you yet. The fuel piles are close, the ore carts are closer, and one "
     "small snail struggles alone with a hammer twice its size. It looks up at you with "
     "pleading eyes.\n"
     "\n"
     "[color=brown]You could steal the fuel from the furnaces.[/color]\n"
     "[color=lightgray]You could steal the ore from the carts.[/color]\n"
     "[color=yellow]You could lend a hand and be paid in gold for rebuilding Snorg.[/color]",
     {"Steal The Fuel!\n\n(Bonus Wood)", "Steal The Ore!\n\n(Bonus Ore)",
      "Rebuild Snorg!\n\n(Bonus Gold)"},
     {"Wood", "Ore", "Gold"}},
    // -5
    {"The Crown Dispute",
     45,
     "white",
     "\n"
     "[font_size=25]You are resting in a tavern when a thin stranger sits down across from "
     "you. He lays a bundle of yellowed papers on the table and taps them with a bony "
     "finger.\n"
     "\n"
     "\"These prove that I am the rightful king of this land,\" he whispers. \"My "
     "great-grandfather was cheated of the throne. The royal family knows it, and they have "
     "put a price on my head. They will pay well to anyone who makes me disappear.\"\n"
     "\n"
     "He leans closer and pushes a heavy purse across the table. \"But I will pay better, if "
     "you help me hide.\" Behind him, the tavern door opens and two guards in royal colours "
     "step inside and look around the room. You have very little time to decide.\n"
     "\n"
     "[color=cyan]You could dispatch the silly little guy and collect the royal "
     "reward.[/color]\n"
     "[color=yellow]You could accept his bribe and help him hide.[/color]\n"
     "[color=pink]You could go home and leave the politics to others, practising your magic "
     "instead.[/color]",
     {"Dispatch The Silly Little Guy!\n\n(Bonus Charms)", "Accept His Bribe!\n\n(Bonus Gold)",
      "Go Home, Practice Magic!\n\n(Bonus Mana)"},
     {"Charms", "Gold", "Mana"}},
    // -4
    {"The Ghost Ship",
     45,
     "white",
     "\n"
     "[font_size=25]The town you walk into lies many days from any sea, yet at the end of its "
     "main street a tall pirate ship rests on the cobbles, its torn sails moving in a wind "
     "you cannot feel.\n"
     "\n"
     "The townsfolk keep well away from it. At night, they say, the crew walks the deck, "
     "singing and rattling chains, and nobody in town has slept in weeks. The mayor wrings "
     "her hands as she tells you the story.\n"
     "\n"
     "\"Please, hero,\" she says, \"rid us of this cursed ship. We are not rich, but we will "
     "reward you however we can.\" As she speaks, a pale figure with a hook for a hand leans "
     "over the railing and grins at you.\n"
     "\n"
     "[color=yellow]You could charge the town a fee for your work.[/color]\n"
     "[color=brown]You could ask for more labour and take the ship's timbers as "
     "payment.[/color]\n"
     "[color=redorange]You could accept the town's praise, and their help with your own "
     "town.[/color]",
     {"Charge A Fee!\n\n(Bonus Gold)", "More Labour!\n\n(Bonus Wood)",
      "Accept Town Praise!\n\n(Town Cost Reduction)"},
     {"Gold", "Wood", "Town"}},
    // -3
    {"Tower Of Drakes",
     45,
     "white",
     "\n"
     "[font_size=25]For three weeks you have followed the quest. The rain has not stopped "
     "once, your boots are full of water, and your map turned out to be drawn by someone who "
     "had never left his house.\n"
     "\n"
     "At last the tower stands before you, black and crooked against the grey sky. Drakes "
     "circle its top, screaming, and every so often one of them breathes a lazy line of fire "
     "over the walls. The reward for clearing it is said to be great, but right now you would "
     "settle for a dry bed.\n"
     "\n"
     "A little way down the hill lies a town. The smoke of a smithy rises from its roofs, and "
     "you can smell a herb market even from here. You sit down on a wet rock and think.\n"
     "\n"
     "[color=gold]You could finish the quest and claim the gold at the top of the "
     "tower.[/color]\n"
     "[color=lightgray]You could take up smithing in the town and earn your pay in "
     "ore.[/color]\n"
     "[color=green]You could give up and shop for herbs at the market.[/color]",
     {"Finish The Quest!\n\n(Bonus Gold)", "Take Up Smithing!\n\n(Bonus Ore)",
      "Shop For Herbs!\n\n(Bonus Herbs)"},
     {"Gold", "Ore", "Herbs"}},
    // -2
    {"The Discarded Pack",
     45,
     "white",
     "\n"
     "[font_size=25]You have not seen another soul in weeks. Your food is nearly gone, and "
     "you have started talking to the trees, which is worrying, and they have started "
     "answering, which is worse.\n"
     "\n"
     "In a small clearing you find a camp. The fire is cold, the tent has fallen in, and "
     "nobody answers your call. Beside the ashes lies a leather pack, its straps cut as if "
     "someone left in a great hurry.\n"
     "\n"
     "You kneel and open it. Inside is a small bottle of medicine, a heavy lump of raw ore "
     "wrapped in cloth, and a pouch of bright wooden tokens stamped with the picture of a "
     "wheel. Your own pack is already full, so you can only carry one of them away.\n"
     "\n"
     "[color=green]You could take the medicine.[/color]\n"
     "[color=lightgray]You could take the ore.[/color]\n"
     "[color=white]You could steal the tokens.[/color]",
     {"Take The Medicine\n\n(Bonus Herbs)", "Take The Ore!\n\n(Bonus Ore)",
      "Steal The Tokens!\n\n(Bonus Wheel tokens)"},
     {"Herbs", "Ore", "Spins"}},
    // -1
    {"Wheel Of Luck",
     45,
     "white",
     "\n"
     "[font_size=25]The town of Fairhollow has no market stalls, no shops and no traders. In "
     "their place, in the middle of the square, stands a prize wheel as tall as a house, "
     "painted in every colour you can name.\n"
     "\n"
     "\"Everyone gets one spin!\" calls a man in a striped coat. \"Land on the top prize and "
     "you will never work again! Or, if you would rather not trust your luck, take the "
     "consolation prize, no spin needed.\" He points at a table of small shining trinkets.\n"
     "\n"
     "A child tugs at your sleeve and holds out a handful of paper coupons. \"These are good "
     "for the wheel in the next town too,\" she whispers. \"My dad will never notice they are "
     "gone.\"\n"
     "\n"
     "[color=yellow]You could spin big and hope for the golden top prize.[/color]\n"
     "[color=blue]You could take the mini-prize of trinkets.[/color]\n"
     "[color=white]You could accept the coupons for later.[/color]",
     {"Spin big baby!\n\n(Bonus Gold)", "Take Mini-Prize!\n\n(Bonus Charms)",
      "Accept The Coupon!\n\n(Bonus Wheel tokens)"},
     {"Gold", "Charms", "Spins"}},
    // 0
    {"A Game Of Cards",
     60,
     "brown",
     "\n"
     "[font_size=25]The tavern is loud and smoky, and the card table in the back corner is "
     "the loudest of all. You sit down for a single hand, and an hour later you are still "
     "there.\n"
     "\n"
     "Across from you sits a one-armed player with a patch over one eye. He shuffles with his "
     "only hand faster than most people can with two, and he has not stopped smiling once. "
     "\"I will match any stake,\" he says. \"Anything at all.\"\n"
     "\n"
     "You look down at your cards, and your heart leaps. It is the best hand you have ever "
     "held. The whole tavern falls silent as everyone leans in to watch. The one-armed player "
     "waits, still smiling, for you to name your bet.\n"
     "\n"
     "[color=brown]You could bet the house and everything in it, down to the last "
     "plank.[/color]\n"
     "[color=green]You could bet your pipeweed and the rest of your herbs.[/color]\n"
     "[color=lightgray]You could bet the metals you have been carrying.[/color]",
     {"Bet The House!\n\n(Bonus Wood)", "Bet The Pipeweed!\n\n(Bonus Herbs)",
      "Bet The Metals!\n\n(Bonus Ore)"},
     {"Wood", "Herbs", "Ore"}},
    // 1
    {"Trinket Salesman",
     60,
     "brown",
     "\n"
     "[font_size=25]A brightly painted cart stands in the middle of the town square, its roof "
     "hung with bells and charms that tinkle in the wind. A round man in a purple hat stands "
     "on the seat, shouting at everyone who walks past.\n"
     "\n"
     "\"Horace's Magical Trinkets! Lucky charms! Crystals of pure mana! Rings of everlasting "
     "youth!\" He spots you and jumps down. \"You, friend, look like someone who knows "
     "quality. For you, a special price.\"\n"
     "\n"
     "The special price is three times what anything on the cart could be worth. Horace keeps "
     "talking, but you notice that his money box sits open on the seat behind him, and that "
     "he has turned his back to it.\n"
     "\n"
     "[color=yellow]You could rob Horace while he is talking.[/color]\n"
     "[color=pink]You could buy his mana crystals.[/color]\n"
     "[color=cyan]You could buy his trinkets.[/color]",
     {"Rob Horace!\n\n(Bonus Gold)", "Buy Mana Crystals!\n\n(Bonus Mana)",
      "Buy Trinkets!\n\n(Bonus Charms)"},
     {"Gold", "Mana", "Charms"}},
    // 2
    {"The Fountain Of Power",
     45,
     "brown",
     "\n"
     "[font_size=25]Deep in an old garden, behind a wall of roses, you find a fountain carved "
     "from white stone. Its water glows softly, and coins of every age lie at the bottom.\n"
     "\n"
     "As you reach for a coin of your own, a tall figure of water rises out of the basin. \"I "
     "am the guardian of this fountain,\" it says, in a voice like rain. \"Many have come to "
     "wish for power, for love, for eternal life. I grant none of those.\"\n"
     "\n"
     "The guardian leans closer. \"I grant only three wishes: wood, gold or mana. Choose one, "
     "and choose wisely, for the fountain will not answer you twice.\" The water ripples as "
     "it waits.\n"
     "\n"
     "[color=brown]You could wish for wood.[/color]\n"
     "[color=yellow]You could wish for gold.[/color]\n"
     "[color=pink]You could wish for mana.[/color]",
     {"Wish For Wood!\n\n(Bonus Wood)", "Wish For Gold!\n\n(Bonus Gold)",
      "Wish For Mana!\n\n(Bonus Mana)"},
     {"Wood", "Gold", "Mana"}},
    // 3
    {"A Tale Of Two Twins",
     45,
     "brown",
     "\n"
     "[font_size=25]Screams ring out from a farm beside the road. You run towards them and "
     "find two young men backed against a barn, while a great grey monster with far too many "
     "teeth closes in on them.\n"
     "\n"
     "The fight is short and loud. When it is over, the monster lies still, and the two men "
     "step out from behind the barn. They are twins, alike in every way, down to the mud on "
     "their boots.\n"
     "\n"
     "\"You saved our lives,\" says the first. \"Take some of our crops,\" says the second. "
     "\"Or the metals from our forge,\" says the first. Then, together: \"Or take our rings. "
     "They belonged to our grandmother, and she would want a hero to have them.\"\n"
     "\n"
     "[color=green]You could take the crops.[/color]\n"
     "[color=lightgray]You could take the metals.[/color]\n"
     "[color=cyan]You could take the rings.[/color]",
     {"Take The Crops!\n\n(Bonus Herbs)", "Take The Metals!\n\n(Bonus Ore)",
      "Take The Rings!\n\n(Bonus Charms)"},
     {"Herbs", "Ore", "Charms"}},
    // 4
    {"The Oaken Sprite",
     45,
     "brown",
     "\n"
     "[font_size=25]You are gathering firewood at the edge of the forest when something small "
     "and very angry hits you on the back of the head.\n"
     "\n"
     "You turn around. A sprite no bigger than your hand hovers in the air, its skin like "
     "bark and its hair made of leaves. It shouts at you in a tiny squeaking voice, kicks you "
     "on the nose and then flies off between the trees as fast as it can.\n"
     "\n"
     "As it goes, it leaves behind a glittering trail of golden dust that slowly drifts to "
     "the ground. In the distance, you can still see it weaving between the trunks, glancing "
     "back now and again to see if you are following.\n"
     "\n"
     "[color=brown]You could ignore it and keep chopping firewood.[/color]\n"
     "[color=cyan]You could follow the sprite and see where it leads.[/color]\n"
     "[color=pink]You could scoop up the sprite dust.[/color]",
     {"Chop Firewood\n\n(Bonus Wood)", "Follow Him!\n\n(Bonus Charms)",
      "Scoop Up Sprite Dust!\n\n(Bonus Mana)"},
     {"Wood", "Charms", "Mana"}},
    // 5
    {"A Potion Mixing Mixup",
     45,
     "brown",
     "\n"
     "[font_size=25]The alchemist's shop smells of burnt sugar and wet dog. Its owner, a "
     "nervous man with singed eyebrows, has promised you a potion of infinite power, and you "
     "have already paid for it.\n"
     "\n"
     "He pours a dozen liquids into a bubbling pot, mutters a long spell and hands you a "
     "steaming cup. You drink it. For a moment nothing happens. Then your hair turns blue, "
     "your voice goes very high, and you start to float slowly towards the ceiling.\n"
     "\n"
     "\"Ah,\" says the alchemist. \"That is not what was meant to happen.\" He helps you down "
     "with a broom and looks at his shoes. \"Of course, I owe you something for your "
     "trouble.\"\n"
     "\n"
     "[color=green]You could demand the ingredients he used.[/color]\n"
     "[color=pink]You could demand his mana crystals.[/color]\n"
     "[color=yellow]You could demand a refund.[/color]",
     {"Demand Ingredients!\n\n(Bonus Herbs)", "Demand Mana Crystals!\n\n(Bonus Mana)",
      "Demand A Refund!\n\n(Bonus Gold)"},
     {"Herbs", "Mana", "Gold"}},
    // 6
    {"The Unsteady Quarry",
     45,
     "brown",
     "\n"
     "[font_size=25]The old quarry has been empty for years. The miners say there was nothing "
     "left to dig, and the paths down into it are overgrown and crumbling.\n"
     "\n"
     "You are halfway down when the ground starts to shake. Rocks fall all around you, and "
     "with a roar the far wall of the quarry collapses. When the dust settles, you see what "
     "the cave-in has uncovered.\n"
     "\n"
     "Veins of bright minerals run through the fresh stone. Half buried in the rubble lie old "
     "artifacts, left by whoever worked here long before the miners came. And in a split in "
     "the rock, something yellow glints: a small seam of gold. The ground is still shaking. "
     "You can only grab one thing.\n"
     "\n"
     "[color=lightgray]You could grab the minerals.[/color]\n"
     "[color=cyan]You could grab the artifacts.[/color]\n"
     "[color=yellow]You could grab the gold.[/color]",
     {"Grab The Minerals!\n\n(Bonus Ore)", "Grab The Artifacts!\n\n(Bonus Charms)",
      "Grab The Gold!\n\n(Bonus Gold)"},
     {"Ore", "Charms", "Gold"}},
    // 7
    {"The Gathering Gatherer",
     45,
     "brown",
     "\n"
     "[font_size=25]At the first gathering ground you met him: a tall stranger in a grey "
     "cloak, smiling and polite. At the second gathering ground he was there again. By the "
     "fifth you had stopped being surprised.\n"
     "\n"
     "And every time you meet him, something of yours goes missing. A sack of ore here, a "
     "bundle of wood there, a basket of herbs that you were sure you had left by the path. He "
     "always smiles and says he has seen nothing.\n"
     "\n"
     "A trader on the road sells you a hint and a trap. \"He takes only what he loves most,\" "
     "she says. \"Bait the trap with one thing, and he will walk right into it.\" She has "
     "only one trap left, and so you must choose your bait.\n"
     "\n"
     "[color=lightgray]You could bait the trap with ore.[/color]\n"
     "[color=brown]You could bait the trap with wood.[/color]\n"
     "[color=green]You could bait the trap with herbs.[/color]",
     {"Trap The Ore!\n\n(Bonus Ore)", "Trap The Wood!\n\n(Bonus Wood)",
      "Trap The Herbs!\n\n(Bonus Herbs)"},
     {"Ore", "Wood", "Herbs"}},
    // 8
    {"Tools For Sale",
     45,
     "brown",
     "\n"
     "[font_size=25]A long, thin peddler slides out from behind a rock and into your path. "
     "His eyes are narrow, his tongue flicks out between his words, and his coat rustles over "
     "the ground behind him like scales.\n"
     "\n"
     "\"Toolsss,\" he hisses, opening the coat to show a row of gleaming tools. \"The finest "
     "toolsss in the land. But only one for each cussstomer. I have my rulesss.\"\n"
     "\n"
     "He lays three of them on a flat stone: an axe with an edge that could split a mountain, "
     "a shovel that seems to dig on its own, and a pickaxe with a head of black iron. He "
     "waits, tongue flicking, while you make up your mind.\n"
     "\n"
     "[color=brown]You could buy the axe and cut more wood.[/color]\n"
     "[color=green]You could buy the shovel and dig up more herbs.[/color]\n"
     "[color=lightgray]You could buy the pickaxe and break more ore.[/color]",
     {"Buy The Axe!\n\n(Bonus Wood)", "Buy The Pickaxe!\n\n(Bonus Ore)",
      "Buy The Shovel!\n\n(Bonus Herbs)"},
     {"Wood", "Ore", "Herbs"}},
    // 9
    {"Damsel In Distress",
     45,
     "brown",
     "\n"
     "[font_size=25]You hear her cries long before you see her: a young woman tied to a tree, "
     "while three bandits argue over her luggage. They run the moment they see your sword.\n"
     "\n"
     "She thanks you warmly as you cut her free. Then she points at three enormous suitcases "
     "lying in the mud. \"Would you be a dear and carry those to my carriage? It is only a "
     "few miles.\"\n"
     "\n"
     "You lift the first one and almost fall over. It is full of logs. The second is full of "
     "rocks. The third is full of potted plants. \"A lady must travel prepared,\" she says "
     "sweetly. You can manage only one of them, and she says you may keep whatever is "
     "inside.\n"
     "\n"
     "[color=brown]You could carry the wood.[/color]\n"
     "[color=lightgray]You could carry the rocks.[/color]\n"
     "[color=green]You could carry the plants.[/color]",
     {"Carry The Wood!\n\n(Bonus Wood)", "Carry The Rocks!\n\n(Bonus Ore)",
      "Carry The Plants!\n\n(Bonus Herbs)"},
     {"Wood", "Ore", "Herbs"}},
    // 10
    {"Mucin Charge",
     60,
     "white",
     "\n"
     "[font_size=25]The ground beneath you is wet and sticky, and it shines in the sunlight. "
     "You know what that means, and your heart sinks before you even look up.\n"
     "\n"
     "Over the crest of the hill comes a line of Giga-Snails, dozens of them, shells "
     "gleaming, eyes waving on their stalks. They are charging. Slowly, yes, but they are "
     "charging, and there is no end to them. Some carry purses of stolen coins on their "
     "shells.\n"
     "\n"
     "You have time, more time than you would like, to think. A thick patch of brush grows "
     "beside the road, and a tall tree stands just behind you, its lowest branches within "
     "reach.\n"
     "\n"
     "[color=yellow]You could fight them off and take their purses.[/color]\n"
     "[color=green]You could hide in the brush.[/color]\n"
     "[color=brown]You could climb the tree.[/color]",
     {"Fight them off!\n\n(Bonus Gold)", "Hide in the brush!\n\n(Bonus Herbs)",
      "Climb the tree!\n\n(Bonus Wood)"},
     {"Gold", "Herbs", "Wood"}},
    // 11
    {"Garden Dancer",
     60,
     "green",
     "\n"
     "[font_size=25]You stagger out of the hills after three days without sleep. Beside the "
     "road stands a small cottage, its garden full of flowers, and in the garden a woman is "
     "dancing.\n"
     "\n"
     "She stops when she sees you and claps her hands. \"Oh, you poor thing, you look "
     "dreadful! Come, sit, rest a while. I will make you tea from my garden.\" She does not "
     "stop smiling as she talks, and she does not stop dancing either.\n"
     "\n"
     "Behind her cottage you notice the dark mouth of a mine, and you wonder why a dancer "
     "would live beside one. Her smile is very wide. Her tea smells very sweet. Your legs are "
     "very tired.\n"
     "\n"
     "[color=green]You could rest a while and share her herbal tea.[/color]\n"
     "[color=yellow]You could slay the fool and take her gold.[/color]\n"
     "[color=lightgray]You could slip away and spelunk in the mine.[/color]",
     {"Rest a while!\n\n(Bonus Herbs)", "Slay The Fool!\n\n(Bonus Gold)",
      "Spelunk!\n\n(Bonus Ore)"},
     {"Herbs", "Gold", "Ore"}},
    // 12
    {"Watcher In The Water",
     45,
     "cyan",
     "\n"
     "[font_size=25]The lake is still and clear, and you kneel at its edge to fill your water "
     "skin. Something moves far below the surface, something very large.\n"
     "\n"
     "Before you can stand, a slimy tentacle wraps around your ankle and pulls. You crash "
     "into the cold water, and down you go, deeper and deeper, while a great pale eye opens "
     "in the darkness below and watches you sink.\n"
     "\n"
     "Your lungs burn. Above you, to one side, you see the tangled roots of a thicket hanging "
     "into the water. Below, a loose rock lies on the lake bed within reach. And the eye "
     "keeps watching, waiting to see what you will do.\n"
     "\n"
     "[color=brown]You could swim to the thicket.[/color]\n"
     "[color=lightgray]You could find a rock and strike the tentacle.[/color]\n"
     "[color=pink]You could fight the creature with your magic.[/color]",
     {"Swim to the thicket!\n\n(Bonus Wood)", "Find a rock!\n\n(Bonus Ore)",
      "Fight!\n\n(Bonus Mana)"},
     {"Wood", "Ore", "Mana"}},
    // 13
    {"Walk Without Rhythm",
     45,
     "khaki",
     "\n"
     "[font_size=25]Everyone told you to walk without rhythm in the desert. You forgot. Now "
     "the sand is shaking, and the sky has gone dark, and you realise that the sky is not the "
     "sky at all.\n"
     "\n"
     "You are standing in the open maw of the Dune Worm. Its teeth curve around you like the "
     "ribs of a great hall, and the smell is beyond words. Slowly, the jaws begin to close.\n"
     "\n"
     "Lying in the sand beside your feet is the trunk of a dead desert tree. Scattered around "
     "it are the trinkets of the worm's earlier meals. And above you, beyond the closing "
     "teeth, a sliver of sky remains to pray to.\n"
     "\n"
     "[color=brown]You could lodge its jaw open with the tree trunk.[/color]\n"
     "[color=pink]You could pray.[/color]\n"
     "[color=cyan]You could grab the trinkets and hope for the best.[/color]",
     {"Lodge its jaw!\n\n(Bonus Wood)", "Pray!\n\n(Bonus Mana)",
      "Grab The Trinkets!\n\n(Bonus Charms)"},
     {"Wood", "Mana", "Charms"}},
    // 14
    {"The God Of Fire",
     45,
     "orange",
     "\n"
     "[font_size=25]The volcano had slept for a thousand years. Then Commander Magcrash "
     "climbed to its peak and struck it with his hammer, and it woke up angry.\n"
     "\n"
     "Now fire rains on the town below. Roofs burn, people run through the streets with "
     "buckets, and rivers of lava creep down the hill. In the chaos, the shop doors stand "
     "open and unguarded.\n"
     "\n"
     "To your left, a shop full of knick-knacks is about to catch fire. To your right, the "
     "apothecary's windows have burst from the heat. And straight ahead, a rich old "
     "aristocrat is stuck on his balcony, waving a purse and shouting for help.\n"
     "\n"
     "[color=cyan]You could grab some knick-knacks before the shop burns.[/color]\n"
     "[color=green]You could loot the apothecary.[/color]\n"
     "[color=yellow]You could save the aristocrat.[/color]",
     {"Grab some kick-knacks!\n\n(Bonus Charms)", "Loot The Apocathary!\n\n(Bonus Herbs)",
      "Save The Aristocrat!\n\n(Bonus Gold)"},
     {"Charms", "Herbs", "Gold"}},
    // 15
    {"The Infinite Nothing",
     45,
     "red",
     "\n"
     "[font_size=25]You step around a corner in the Void and the world simply ends. Before "
     "you hangs a tear in reality, a ragged hole full of a nothing so deep that your eyes "
     "refuse to look at it.\n"
     "\n"
     "From the nothing reaches an arm, then another, then four more. A creature pulls itself "
     "out of the tear, six-armed and faceless, and each of its hands holds something: strange "
     "artifacts, ancient coins, and in the last two, a knowledge that burns to look at.\n"
     "\n"
     "It offers them all to you without a word. You understand, somehow, that you may take "
     "only one thing before the tear closes.\n"
     "\n"
     "[color=cyan]You could take the artifacts.[/color]\n"
     "[color=yellow]You could take the gold.[/color]\n"
     "[color=pink]You could learn what you can from it.[/color]",
     {"Take The Artifacts!\n\n(Bonus Charms)", "Take The Gold!\n\n(Bonus Gold)",
      "Learn What You Can!\n\n(Bonus Mana)"},
     {"Charms", "Gold", "Mana"}},
    // 17
    {"The Unending Stairs",
     45,
     "lightcoral",
     "\n"
     "[font_size=25]The tower of Count Necrotis has no top. You have climbed its stairs for "
     "hours, then days, and still they wind upward into the dark. Skeletons guard every "
     "landing, and you have fought so many that you have lost count.\n"
     "\n"
     "On the last landing, a small skeleton drops its sword and raises its bony hands. You "
     "lower your blade. It clatters its jaw in thanks and points to three hidden doors in the "
     "wall.\n"
     "\n"
     "One leads to an arboretum where the Count grows his black trees. One leads to the "
     "laboratory where he brews his potions. And the last leads straight up to the Count "
     "himself, where the keys to his tower hang from his belt.\n"
     "\n"
     "[color=brown]You could go to the arboretum.[/color]\n"
     "[color=green]You could go to the labs.[/color]\n"
     "[color=lightcoral]You could slay the fiend and take the tower's keys.[/color]",
     {"To The Arboretum!\n\n(Bonus Wood)", "To The Labs!\n\n(Bonus Herbs)",
      "Slay The Fiend!\n\n(Bonus Tower Keys)"},
     {"Wood", "Herbs", "Tower Keys"}},
    // 18
    {"The Palace Of Malice",
     45,
     "darkcyan",
     "\n"
     "[font_size=25]Chains on your wrists, you are dragged before the throne of The Tyrant "
     "King. He does not even look at you as he waves his hand. \"Execute them,\" he says, and "
     "goes back to his dinner.\n"
     "\n"
     "The axe is raised. Then the windows shatter, and a band of rebels in dark cloaks pour "
     "into the hall. In the chaos, someone cuts your chains and presses a sword into your "
     "hand. \"Go!\" they shout. \"Go now, while you can!\"\n"
     "\n"
     "The palace halls branch out before you. One way lies the stockpiles, where the king "
     "keeps his stolen ore. Another way lies the treasury. And behind you, the rebels fight "
     "on in the throne room.\n"
     "\n"
     "[color=lightgray]You could run to the stockpiles.[/color]\n"
     "[color=yellow]You could run to the treasury.[/color]\n"
     "[color=darkcyan]You could stand and fight with the rebels.[/color]",
     {"To The Stockpiles!\n\n(Bonus Ore)", "To The Treasury!\n\n(Bonus Gold)",
      "Stand And Fight!\n\n(Bonus Citadel Keys)"},
     {"Ore", "Gold", "Citadel Keys"}},
    // 19
    {"The End Of It All",
     45,
     "khaki",
     "\n"
     "[font_size=25]You are halfway through a very good hand of cards when the ground splits "
     "open outside the window. The table shakes, the coins jump, and a scream goes up from "
     "the street.\n"
     "\n"
     "Armageddum rises out of the earth, taller than the clouds, lightning crackling across "
     "its body. Every player in the room drops their cards and runs for the door, leaving the "
     "pot of coins and charms in the middle of the table.\n"
     "\n"
     "You look at the pot. You look out of the window at the lightning. Far away, beyond the "
     "monster, the sanctum's gates stand open for the first time in living memory.\n"
     "\n"
     "[color=pink]You could absorb the lightning.[/color]\n"
     "[color=cyan]You could grab the pot.[/color]\n"
     "[color=khaki]You could storm the sanctum while its gates are open.[/color]",
     {"Absorb The Lightning!\n\n(Bonus Mana)", "Grab The Pot!\n\n(Bonus Charms)",
      "Storm The Sanctum!\n\n(Bonus Sanctum Keys)"},
     {"Mana", "Charms", "Sanctum Keys"}},
    // 20
    {"The Queen's Gambit",
     45,
     "dodgerblue",
     "\n"
     "[font_size=25]The march against The Ice Queen has taken weeks. Your fingers are numb, "
     "your beard is frozen, and every night the wind howls a little louder.\n"
     "\n"
     "A blizzard forces you into a cave. Its walls are made of ice as clear as glass, and "
     "frozen inside them you can see an ancient tree, still green, and veins of minerals that "
     "glitter blue and white.\n"
     "\n"
     "At the far end of the cave, the wind blows in from the other side of the mountain. "
     "Through the gap you can see the spires of the Frigid Throne. The queen's army is away. "
     "If you march on now, through the storm, her gates may be yours.\n"
     "\n"
     "[color=brown]You could free the tree from the ice.[/color]\n"
     "[color=lightgray]You could uncover the minerals.[/color]\n"
     "[color=dodgerblue]You could march onward through the storm.[/color]",
     {"Free The Tree!\n\n(Bonus Wood)", "Uncover The Minerals!\n\n(Bonus Ore)",
      "March Onward!\n\n(Bonus Frigid Keys)"},
     {"Wood", "Ore", "Frigid Keys"}},
    // 21
    {"The Bubonic Wave",
     45,
     "olivedrab",
     "\n"
     "[font_size=25]The swamp is green and grey and smells of rot. Bubbles rise from the "
     "water and burst with a poisonous hiss, and every breath you take burns your throat.\n"
     "\n"
     "On a small island of mud sits a man covered in sores, coughing into a rag. \"Please,\" "
     "he croaks as you pass, \"I am dying. I have medicine, but I am too weak to brew it. "
     "Help me and I will give you what I have.\"\n"
     "\n"
     "He opens a bag of herbs and a small purse of gold. Then he lowers his voice. \"Or help "
     "me walk out of here, and I will lead you to Toxicon's spire. I know the secret way "
     "in.\"\n"
     "\n"
     "[color=green]You could take the medicine.[/color]\n"
     "[color=yellow]You could take the gold.[/color]\n"
     "[color=olivedrab]You could follow him to Toxicon.[/color]",
     {"Take The Medicine!\n\n(Bonus Herbs)", "Take The Gold!\n\n(Bonus Gold)",
      "Follow Him To Toxicon!\n\n(Bonus Noxious Keys)"},
     {"Herbs", "Gold", "Noxious Keys"}},
    // 22
    {"Rise Of The Ancients",
     45,
     "plum",
     "\n"
     "[font_size=25]The land of the Ancients is vast and silent. Giants taller than mountains "
     "sleep in the valleys, and the ground trembles with each of their slow breaths. "
     "Somewhere beyond them waits The First.\n"
     "\n"
     "You walk for days between their sleeping bodies. Wells of raw mana bubble up in their "
     "footprints, glowing violet in the dark. Here and there lie the bones of creatures too "
     "slow to get out of the way, still wearing the treasures they carried.\n"
     "\n"
     "Ahead rises the cliff of the Ancient Rise. The path up is steep and guarded, but the "
     "sleeping giants will not stay asleep for ever. If you are going to storm it, it must be "
     "now.\n"
     "\n"
     "[color=pink]You could sip from a mana well.[/color]\n"
     "[color=cyan]You could scavenge the roadkill.[/color]\n"
     "[color=plum]You could storm the rise.[/color]",
     {"Sip From A Mana Well!\n\n(Bonus Mana)", "Scavenge The Roadkill!\n\n(Bonus Charms)",
      "Storm The Rise!\n\n(Bonus Ancient Keys)"},
     {"Mana", "Charms", "Ancient Keys"}},
};

// Turns a reward kind into the amount an option will carry. It runs when the event opens, so power
// and boost count as they are then. Resources follow power and boost, charms are rolled, tokens
// and keys are fixed numbers times the boost, while Town and Penguin carry a value that
// applyRewardKind doesn't read. A double can hold the fractional Town value; the handler casts the
// amount to a whole number when it pays a counter.
double RandomEvent::amountFor(const QString& kind) {
    // Built on the first call and kept for the later ones. contains() compares whole strings with
    // case, so a lower-case wood wouldn't match.
    static const QStringList resources{"Wood", "Herbs", "Ore", "Gold", "Mana"};
    // Power 20 with boost 1 gives 20 * 500 * 1 = 10000, and boost 2 doubles it to 20000. The
    // product is worked out in double, so it can't overflow an integer; above 2^53 it is rounded
    // instead of exact. Resource options of one event therefore offer equal amounts.
    if (resources.contains(kind)) return double(root_.Power) * 500 * double(PenguinBoost);
    // The only kind whose amount is random: one draw from 3 to 10, then the boost. A draw of 4
    // with boost 2 offers 8 charms, with boost 3 it offers 12. The sort of charm isn't chosen
    // here; applyRewardKind draws it when the option is taken.
    if (kind == u"Charms") return double(root_.rng().randi_range(3, 10) * PenguinBoost);
    // Wheel tokens don't grow with power: 5 with boost 1, 15 with boost 3.
    if (kind == u"Spins") return double(5 * PenguinBoost);
    // These three keys come at twice the number of the three below: 10 against 5 with boost 1, 20
    // against 10 with boost 2.
    if (kind == u"Tower Keys" || kind == u"Citadel Keys" || kind == u"Sanctum Keys")
        return double(10 * PenguinBoost);
    // A key kind missing from both tests would drop through to the final 0, so a new key needs a
    // place in one of them, a row in kCountedKinds and a pointer in counterOf.
    if (kind == u"Frigid Keys" || kind == u"Noxious Keys" || kind == u"Ancient Keys")
        return double(5 * PenguinBoost);
    // The option handler applies the cut once per boost itself.
    if (kind == u"Town") return 0.95;
    // Only a mark that isn't zero. The three rolls are fixed in applyRewardKind, and the boost has
    // no part in them.
    if (kind == u"Penguin") return 1;
    // Unknown kinds end here. On the first option a 0 has a meaning of its own: applyQuestKind
    // takes it as the start of the Omen chain, whatever the kind is, so a kind placed there must
    // have a branch above.
    return 0;
}

// The one road from a table row to the panel; the event methods below only pick the row. It builds
// the title markup, copies story, labels and kinds, works out the three amounts and hands the
// finished set to SetUpEvent. The row itself is never changed, so the same event can open again
// with amounts for the power and boost of that moment.
void RandomEvent::openOrdinary(const OrdinaryEvent& event) {
    EventSetUp setUp;
    // The number goes in first and takes the lowest marker; the two strings then fill the
    // remaining markers in one pass, so a percent sign with a digit in a title wouldn't be taken
    // for a marker. A Chill Race gets size 45, cornflowerblue and its name. The colour is closed
    // after the title, the centring and the size aren't.
    setUp.title = QStringLiteral("[center][font_size=%1][color=%2]%3[/color]")
                      .arg(event.titleSize)
                      .arg(QLatin1String(event.titleColour), QLatin1String(event.title));
    // fromLatin1 makes one character of each byte, so the table must keep to plain ASCII: a curly
    // quote or a long dash saved as UTF-8 would show as several wrong characters. The same holds
    // for the title, labels and kinds.
    setUp.story = QString::fromLatin1(event.story);
    // All three amounts are worked out now, though only one will be paid, so a Charms option draws
    // its number even if the player takes another.
    for (int i = 0; i < 3; ++i) {
        setUp.labels[i] = QString::fromLatin1(event.labels[i]);
        setUp.kinds[i] = QString::fromLatin1(event.kinds[i]);
        // Reads the kind stored one line above, so the two lines can't change places; earlier,
        // setUp.kinds wouldn't yet hold the row's kind.
        setUp.amounts[i] = amountFor(setUp.kinds[i]);
    }
    // Last step, with every field filled in: from here the kinds and amounts belong to the panel,
    // where takeOption reads them.
    SetUpEvent(setUp);
}

// Event -7 sits in row 0. Up to event 15 the rule is row = event index + 7. The row numbers in
// these methods are written by hand, so a row put in or taken out in the middle shifts every
// method after it. The third option is the table's only Penguin: it carries the amount 1 and pays
// three rolls.
void RandomEvent::AChillRace() {
    openOrdinary(kEvents[0]);
}

// Row 1 is event -6. Its three kinds, Wood, Ore and Gold, are all resources, so the buttons offer
// equal amounts: with power 4 and boost 1 each is worth 2000.
void RandomEvent::SnorgForge() {
    openOrdinary(kEvents[1]);
}

// Row 2 is event -5. The first option pays Charms, so opening the event draws a number from 3 to
// 10, and taking that option draws again for the sort. Gold and Mana follow power and need no
// draw.
void RandomEvent::CrownDispute() {
    openOrdinary(kEvents[2]);
}

// Row 3 is event -4 and the one row with the Town kind, on the third button. Its amount is 0.95 at
// any boost, while applyRewardKind reads PenguinBoost at the moment the option is taken: boost 3
// then means three cuts.
void RandomEvent::GhostShip() {
    openOrdinary(kEvents[3]);
}

// Opens the row titled Tower Of Drakes, row 4 for event -3, so a search for the method's name
// won't find the title. Gold, Ore and Herbs share the resource formula.
void RandomEvent::DragonTower() {
    openOrdinary(kEvents[4]);
}

// Row 5 is event -2. Herbs and Ore grow with power, but the third kind, Spins, doesn't: with boost
// 2 it stays at 10 tokens whether power is 1 or 100.
void RandomEvent::DiscardedPack() {
    openOrdinary(kEvents[5]);
}

// Row 6 is event -1. Its options use three different rules of amountFor: Gold by power, Charms by
// a draw, Spins by the boost alone. With power 2, boost 1 and a draw of 7 the offer is 1000, 7 and
// 5.
void RandomEvent::WheelOfLuck() {
    openOrdinary(kEvents[6]);
}

// Row 7 is event 0, the first with the title size 60. Wood, Herbs and Ore stand behind the buttons
// in that order, and amountFor draws nothing at random for them.
void RandomEvent::AGameOfCards() {
    openOrdinary(kEvents[7]);
}

// Row 8 is event 1. The third button is the one with Charms; with boost 2 it offers an even number
// from 6 to 20, beside Gold and Mana at power times 1000.
void RandomEvent::TrinketSalesman() {
    openOrdinary(kEvents[8]);
}

// Row 9 is event 2. The wishes map to Wood, Gold and Mana, which are all in kCountedKinds, so
// taking one adds the whole offer to a single counter.
void RandomEvent::FountainOfPower() {
    openOrdinary(kEvents[9]);
}

// Row 10 is event 3. The rings of the third button are paid as Charms; from that button, pick 3 in
// applyRewardKind is logged as Mineral, where the first or second would say Digger.
void RandomEvent::TaleOfTwins() {
    openOrdinary(kEvents[10]);
}

// Row 11 is event 4. Charms stand in the middle here, so the amounts are worked out as power,
// draw, power; the draw is made once per opening, and opening the event anew draws anew.
void RandomEvent::OakenSprite() {
    openOrdinary(kEvents[11]);
}

// Opens A Potion Mixing Mixup, row 12 for event 5. The refund on the third button is Gold by the
// usual formula: with power 30 and boost 1 it comes to 15000, the same as the Herbs and Mana
// beside it.
void RandomEvent::MixingMixup() {
    openOrdinary(kEvents[12]);
}

// Row 13 is event 6. The kinds are Ore, Charms and Gold: the outer two are equal, the middle one
// is drawn. With power 1 and boost 1 that is 500, then 3 to 10, then 500.
void RandomEvent::UnsteadyQuarry() {
    openOrdinary(kEvents[13]);
}

// Row 14 is event 7. Here Ore comes first, then Wood and Herbs; the order of kinds differs between
// rows, so the button number alone says nothing about the reward.
void RandomEvent::TheGatheringGatherer() {
    openOrdinary(kEvents[14]);
}

// Row 15 is event 8. The second button is the pickaxe and pays Ore, the third is the shovel and
// pays Herbs; labels and kinds keep that order together, and reordering one list means reordering
// the other.
void RandomEvent::ToolsForSale() {
    openOrdinary(kEvents[15]);
}

// Row 16 is event 9, with the same kinds in the same order as row 15: Wood, Ore, Herbs. Apart from
// the texts, the two events offer the same at equal power and boost.
void RandomEvent::DamselInDistress() {
    openOrdinary(kEvents[16]);
}

// Row 17 is event 10, the third row with title size 60. Gold, Herbs and Wood are resources, so
// with power 8 and boost 2 each button offers 8000.
void RandomEvent::MucinCharge() {
    openOrdinary(kEvents[17]);
}

// Opens the row titled Garden Dancer, row 18 for event 11; method name and title differ. The first
// option pays Herbs and, like a first option in any event, adds one penguin roll after
// ResetRandomEvent.
void RandomEvent::WoodenDancer() {
    openOrdinary(kEvents[18]);
}

// Opens Watcher In The Water, row 19 for event 12. The option worded as a fight pays Mana: the
// bonus named in the label, not the action, tells which kind stands behind it.
void RandomEvent::Watcher() {
    openOrdinary(kEvents[19]);
}

// Opens Walk Without Rhythm, row 20 for event 13, a title that shares no word with the method.
// Wood and Mana follow power; the trinkets are Charms, 3 to 10 with boost 1 and 9 to 30 with boost
// 3.
void RandomEvent::Rumbles() {
    openOrdinary(kEvents[20]);
}

// Row 21 is event 14. Charms are on the first button, so that button leans on the random source at
// least three times: for the number at opening, for the sort when taken, and for the penguin roll
// at the end.
void RandomEvent::GodOfFire() {
    openOrdinary(kEvents[21]);
}

// Row 22 is event 15, the last one for which row = event index + 7 holds. Charms come first, then
// Gold and Mana.
void RandomEvent::InfiniteNothing() {
    openOrdinary(kEvents[22]);
}

// Row 23 is event 17. Index 16 has no row, since VoidQuestStart builds the Omen start itself, so
// from here on the row is the event index + 6. The third option offers Tower Keys, 10 with boost
// 1, at any power.
void RandomEvent::UnendingStaircase() {
    openOrdinary(kEvents[23]);
}

// Row 24 is event 18. The third option offers Citadel Keys by the boost alone, 20 at boost 2,
// while Ore and Gold beside it keep growing with power.
void RandomEvent::PalaceOfMalice() {
    openOrdinary(kEvents[24]);
}

// Row 25 is event 19 and brings three rules together: Mana by power, Charms by a draw, Sanctum
// Keys by the boost. With power 6, boost 1 and a draw of 5 the offer is 3000, 5 and 10.
void RandomEvent::TheEndOfItAll() {
    openOrdinary(kEvents[25]);
}

// Row 26 is event 20. Frigid Keys belong to the smaller key group of amountFor: 5 with boost 1,
// half of what the three key events before it offer.
void RandomEvent::TheQueensGambit() {
    openOrdinary(kEvents[26]);
}

// Row 27 is event 21. Noxious Keys must be spelled alike in this row, in amountFor and in
// kCountedKinds; applyRewardKind finds the counter by that spelling, at index 10 of the list.
void RandomEvent::BubonicWave() {
    openOrdinary(kEvents[27]);
}

// Row 28 is event 22, the last row: 22 + 6 = 28. The row numbers aren't checked against the
// table's size, so this is the highest one a method may use until the table grows. Ancient Keys
// come at 5 times the boost, Charms at a draw times the boost.
void RandomEvent::RiseOfTheAncients() {
    openOrdinary(kEvents[28]);
}

} // namespace events
