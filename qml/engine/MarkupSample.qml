import QtQuick
import Brimvale.Engine

// Every tag of the markup dialect on one page, for the screenshot tool.
Rectangle {
    width: 720
    height: 1280
    color: "#20242c"

    MarkupText {
        x: 20
        y: 20
        width: 680
        text: "[center][font_size=60][color=gold]Markup sample[/color][/font_size][/center]\n"
            + "Plain text at the default size, [color=red]red[/color], [color=LightCoral]LightCoral[/color], "
            + "[color=lightgray]lightgray[/color], [color=#00ffff]#00ffff[/color] and [color=#ffffff40]#ffffff40[/color].\n"
            + "[right][color=orange]Right aligned[/color][/right]\n"
            + "[font_size=22]Small 22[/font_size] [font_size=40]Large 40[/font_size] [font_size=80]80[/font_size]\n"
            + "[center]Icons: [img=50x50]assets/IconHelmetBig.png[/img] [img=30x30]assets/goldicon.png[/img] "
            + "[img]assets/prestigestar.png[/img][/center]\n"
            + "A link: [url=https://example.org]example.org[/url] and [url]plain address[/url]\n"
            + "[color=green][pulse freq=1.0 color=#ffffff40 ease=-2.0]A pulsing passage.[/pulse][/color]\n"
            + "[color=cyan][wave amp=50.0 freq=5.0 connected=1]A waving passage.[/wave][/color]\n"
            + "[color=red][shake rate=20.0 level=5 connected=1]A SHAKING PASSAGE.[/shake][/color]\n"
            + "Unknown tags stay: [Random Dialogue]\n"
            + "Escaped: [lb]img]x.png[lb]/img] [color=redorange]redorange[/color]\n"
            + "Stacked marks: Z\u0351\u0300\u0301\u0302\u0303\u0304\u0305\u0306\u0307\u0308a\u0316\u0317\u0318lgo"
    }
}
