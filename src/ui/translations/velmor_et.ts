<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE" sourcelanguage="en">
<context>
    <name>CArmaDlg</name>
    <message>
        <source>ARMATUUR</source>
        <translation>ARMATUUR</translation>
    </message>
    <message>
        <source>f&lt;sub&gt;yk,a&lt;/sub&gt;</source>
        <translation>f&lt;sub&gt;yk,a&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Armatuuri normvoolupiir</source>
        <translation>Armatuuri normvoolupiir</translation>
    </message>
    <message>
        <source>MPa</source>
        <translation>MPa</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;a&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;a&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>γ&lt;sub&gt;a&lt;/sub&gt;</source>
        <translation>γ&lt;sub&gt;a&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Armatuuri osavarutegur </source>
        <translation>Armatuuri osavarutegur </translation>
    </message>
    <message>
        <source>f&lt;sub&gt;yw&lt;/sub&gt;</source>
        <translation>f&lt;sub&gt;yw&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Rangi normvoolupiir</source>
        <translation>Rangi normvoolupiir</translation>
    </message>
    <message>
        <source>Ø</source>
        <translation>Ø</translation>
    </message>
    <message>
        <source>Rangi diameeter</source>
        <translation>Rangi diameeter</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>RANGI LÕIGETE ARV</source>
        <translation>RANGI LÕIGETE ARV</translation>
    </message>
    <message>
        <source>TÕMBEARMATUUR</source>
        <translation>TÕMBEARMATUUR</translation>
    </message>
    <message>
        <source>SURVEARMATUUR</source>
        <translation>SURVEARMATUUR</translation>
    </message>
    <message>
        <source>TOEL ANKURDATUD TÕMBEARMATUUR</source>
        <translation>TOEL ANKURDATUD TÕMBEARMATUUR</translation>
    </message>
    <message>
        <source>PIKIARMATUURI VOOLUPIIR</source>
        <translation>PIKIARMATUURI VOOLUPIIR</translation>
    </message>
    <message>
        <source>ARMATUURI ELASTSUSMOODUL</source>
        <translation>ARMATUURI ELASTSUSMOODUL</translation>
    </message>
    <message>
        <source>ARMATUURI OSAVARUTEGUR</source>
        <translation>ARMATUURI OSAVARUTEGUR</translation>
    </message>
    <message>
        <source>RANGI VOOLUPIIR</source>
        <translation>RANGI VOOLUPIIR</translation>
    </message>
    <message>
        <source>RANGI DIAMEETER</source>
        <translation>RANGI DIAMEETER</translation>
    </message>
</context>
<context>
    <name>CBetDlg</name>
    <message>
        <source>BETOON</source>
        <translation>BETOON</translation>
    </message>
    <message>
        <source>SURVETUGEVUS</source>
        <translation>SURVETUGEVUS</translation>
    </message>
    <message>
        <source>f&lt;sub&gt;ck&lt;/sub&gt;</source>
        <translation>f&lt;sub&gt;ck&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Betooni silindriline survetugevus</source>
        <translation>Betooni silindriline survetugevus</translation>
    </message>
    <message>
        <source>MPa</source>
        <translation>MPa</translation>
    </message>
    <message>
        <source>ELASTSUSMOODUL</source>
        <translation>ELASTSUSMOODUL</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;cm&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;cm&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Betooni keskmine elastsusmoodul</source>
        <translation>Betooni keskmine elastsusmoodul</translation>
    </message>
    <message>
        <source>OSAVARUTEGUR</source>
        <translation>OSAVARUTEGUR</translation>
    </message>
    <message>
        <source>γ&lt;sub&gt;c&lt;/sub&gt;</source>
        <translation>γ&lt;sub&gt;c&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Betoon osavarutegur </source>
        <translation>Betoon osavarutegur </translation>
    </message>
    <message>
        <source>KOEFITSENT</source>
        <translation>KOEFITSENT</translation>
    </message>
    <message>
        <source>α&lt;sub&gt;cc&lt;/sub&gt;</source>
        <translation>α&lt;sub&gt;cc&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Betooni arvutustugevuse koeffitsient</source>
        <translation>Betooni arvutustugevuse koeffitsient</translation>
    </message>
    <message>
        <source>KAITSEKIHT ALL</source>
        <translation>KAITSEKIHT ALL</translation>
    </message>
    <message>
        <source>Tõmbearmatuuri kaitsekiht mm</source>
        <translation>Tõmbearmatuuri kaitsekiht mm</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>KAITSEKIHT KÜLJEL</source>
        <translation>KAITSEKIHT KÜLJEL</translation>
    </message>
    <message>
        <source>Külgmine kaitsekiht mm</source>
        <translation>Külgmine kaitsekiht mm</translation>
    </message>
    <message>
        <source>KAITSEKIHT ÜLEVAL</source>
        <translation>KAITSEKIHT ÜLEVAL</translation>
    </message>
    <message>
        <source>Survearmatuuri kaitsekiht mm </source>
        <translation>Survearmatuuri kaitsekiht mm </translation>
    </message>
    <message>
        <source>MAHUKAAL </source>
        <translation>MAHUKAAL </translation>
    </message>
    <message>
        <source>γ</source>
        <translation>γ</translation>
    </message>
    <message>
        <source>Betooni mahukaal kN/m3</source>
        <translation>Betooni mahukaal kN/m3</translation>
    </message>
    <message>
        <source>kN/m&lt;sup&gt;3&lt;/sup&gt;</source>
        <translation>kN/m&lt;sup&gt;3&lt;/sup&gt;</translation>
    </message>
</context>
<context>
    <name>CGraafikDlg</name>
    <message>
        <source>PÕIKJÕU EPÜÜR</source>
        <translation>PÕIKJÕU EPÜÜR</translation>
    </message>
    <message>
        <source>Eelpinge jõud</source>
        <translation>Eelpinge jõud</translation>
    </message>
    <message>
        <source>N&lt;sub&gt;cp&lt;/sub&gt;</source>
        <translation>N&lt;sub&gt;cp&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>kN</source>
        <translation>kN</translation>
    </message>
    <message>
        <source>JOONISTA</source>
        <translation>JOONISTA</translation>
    </message>
</context>
<context>
    <name>CInfoUusDlg</name>
    <message>
        <source>ANDMED TÖÖ KOHTA</source>
        <translation>ANDMED TÖÖ KOHTA</translation>
    </message>
    <message>
        <source>TÖÖ:</source>
        <translation>TÖÖ:</translation>
    </message>
    <message>
        <source>Töö nimetus</source>
        <translation>Töö nimetus</translation>
    </message>
    <message>
        <source>TELLIJA:</source>
        <translation>TELLIJA:</translation>
    </message>
    <message>
        <source>Tellija andmed</source>
        <translation>Tellija andmed</translation>
    </message>
    <message>
        <source>ARVUTAS:</source>
        <translation>ARVUTAS:</translation>
    </message>
    <message>
        <source>Arvutaja andmed</source>
        <translation>Arvutaja andmed</translation>
    </message>
    <message>
        <source>OMANIK:</source>
        <translation>OMANIK:</translation>
    </message>
    <message>
        <source>Programmi omanik</source>
        <translation>Programmi omanik</translation>
    </message>
</context>
<context>
    <name>CLabipaine</name>
    <message>
        <source>LÄBIPAINDE ARVUTUSE ANDMED</source>
        <translation>LÄBIPAINDE ARVUTUSE ANDMED</translation>
    </message>
    <message>
        <source>Betooni vanus raketisest vabastamisel</source>
        <translation>Betooni vanus raketisest vabastamisel</translation>
    </message>
    <message>
        <source>t&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>t&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Betooni kivinemise aeg enne raketisest vabastamist</source>
        <translation>Betooni kivinemise aeg enne raketisest vabastamist</translation>
    </message>
    <message>
        <source>päeva</source>
        <translation>päeva</translation>
    </message>
    <message>
        <source>Lihttala pikkus</source>
        <translation>Lihttala pikkus</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Lihttala pikkus m</source>
        <translation>Lihttala pikkus m</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Tala kasuskoormus</source>
        <translation>Tala kasuskoormus</translation>
    </message>
    <message>
        <source>Kasuskoormus talale lisaks omakaalukoormusele</source>
        <translation>Kasuskoormus talale lisaks omakaalukoormusele</translation>
    </message>
    <message>
        <source>kN/m</source>
        <translation>kN/m</translation>
    </message>
    <message>
        <source>Õhu suhteline niiskus</source>
        <translation>Õhu suhteline niiskus</translation>
    </message>
    <message>
        <source>RH</source>
        <translation>RH</translation>
    </message>
    <message>
        <source>Ümbritseva õhu suhteline niiskus roometeguri jaoks, 20 kuni 100 %; siseruumides tavaliselt 50 %, väljas 80 %</source>
        <translation>Ümbritseva õhu suhteline niiskus roometeguri jaoks, 20 kuni 100 %; siseruumides tavaliselt 50 %, väljas 80 %</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Active Documents</source>
        <translation>Avatud projektid</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Ekspordi</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Recent &amp;File</source>
        <translation>Viimati avatud &amp;failid</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fail</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>R&amp;edigeeri</translation>
    </message>
    <message>
        <source>&amp;Application Look</source>
        <translation>&amp;Rakenduse välimus</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vaade</translation>
    </message>
    <message>
        <source>&amp;Toolbars and Docking Windows</source>
        <translation>&amp;Tööriistaribad ja paanid</translation>
    </message>
    <message>
        <source>Keel / &amp;Language</source>
        <translation>&amp;Keel / Language</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Aken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;bi</translation>
    </message>
</context>
<context>
    <name>CPraodDlg</name>
    <message>
        <source>PRAGUDE ARVUTUSE ANDMED</source>
        <translation>PRAGUDE ARVUTUSE ANDMED</translation>
    </message>
    <message>
        <source>Eelpinge jõud</source>
        <translation>Eelpinge jõud</translation>
    </message>
    <message>
        <source>N&lt;sub&gt;cp&lt;/sub&gt;</source>
        <translation>N&lt;sub&gt;cp&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>kN</source>
        <translation>kN</translation>
    </message>
    <message>
        <source>Paindemoment tõenäolisest koormuskombinatsioonist </source>
        <translation>Paindemoment tõenäolisest koormuskombinatsioonist </translation>
    </message>
    <message>
        <source>M&lt;sub&gt;Et&lt;/sub&gt;</source>
        <translation>M&lt;sub&gt;Et&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Tõenolisest koormusest paindemoment</source>
        <translation>Tõenolisest koormusest paindemoment</translation>
    </message>
    <message>
        <source>kNm</source>
        <translation>kNm</translation>
    </message>
    <message>
        <source>Koefitsent</source>
        <translation>Koefitsent</translation>
    </message>
    <message>
        <source>k&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>k&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Armatuuri nakkeomaduste tegur - kõrgnakkega = 0,8; silearmatuuril =1,6</source>
        <translation>Armatuuri nakkeomaduste tegur - kõrgnakkega = 0,8; silearmatuuril =1,6</translation>
    </message>
    <message>
        <source>k&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>k&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Deformatsioonijaotuse tegur - paindel = 0,5; tsentrilisel tõmbel = 1,0</source>
        <translation>Deformatsioonijaotuse tegur - paindel = 0,5; tsentrilisel tõmbel = 1,0</translation>
    </message>
    <message>
        <source>k&lt;sub&gt;3&lt;/sub&gt;</source>
        <translation>k&lt;sub&gt;3&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Soovituslik väärtus = 3,4</source>
        <translation>Soovituslik väärtus = 3,4</translation>
    </message>
    <message>
        <source>k&lt;sub&gt;4&lt;/sub&gt;</source>
        <translation>k&lt;sub&gt;4&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Soovituslik väärtus = 0,425</source>
        <translation>Soovituslik väärtus = 0,425</translation>
    </message>
    <message>
        <source>k&lt;sub&gt;t&lt;/sub&gt;</source>
        <translation>k&lt;sub&gt;t&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Pikaajalisel koormusel = 0,4; lühiajalisel koormusel = 0,6</source>
        <translation>Pikaajalisel koormusel = 0,4; lühiajalisel koormusel = 0,6</translation>
    </message>
    <message>
        <source>Lubatud prao laius</source>
        <translation>Lubatud prao laius</translation>
    </message>
    <message>
        <source>w&lt;sub&gt;max&lt;/sub&gt;</source>
        <translation>w&lt;sub&gt;max&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Keskkonnaklass X0, XC1 = 0,4 mm; XC2–XC4, XD, XS = 0,3 mm</source>
        <translation>Keskkonnaklass X0, XC1 = 0,4 mm; XC2–XC4, XD, XS = 0,3 mm</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>MÄRKUS:&lt;br&gt;Lühiajalisel koormusel k&lt;sub&gt;t&lt;/sub&gt; = 0,6&lt;br&gt;Pikaajalisel koormusel k&lt;sub&gt;t&lt;/sub&gt; = 0,4&lt;br&gt;Lubatud prao laius w&lt;sub&gt;max&lt;/sub&gt;: X0, XC1 = 0,4 mm; XC2–XC4, XD, XS = 0,3 mm</source>
        <translation>MÄRKUS:&lt;br&gt;Lühiajalisel koormusel k&lt;sub&gt;t&lt;/sub&gt; = 0,6&lt;br&gt;Pikaajalisel koormusel k&lt;sub&gt;t&lt;/sub&gt; = 0,4&lt;br&gt;Lubatud prao laius w&lt;sub&gt;max&lt;/sub&gt;: X0, XC1 = 0,4 mm; XC2–XC4, XD, XS = 0,3 mm</translation>
    </message>
</context>
<context>
    <name>CRistloigeDlg</name>
    <message>
        <source>RISTLÕIGE</source>
        <translation>RISTLÕIGE</translation>
    </message>
    <message>
        <source>Tala seina kõrgus</source>
        <translation>Tala seina kõrgus</translation>
    </message>
    <message>
        <source>h&lt;sub&gt;w&lt;/sub&gt;</source>
        <translation>h&lt;sub&gt;w&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Tala seina laius  </source>
        <translation>Tala seina laius  </translation>
    </message>
    <message>
        <source>b&lt;sub&gt;w&lt;/sub&gt;</source>
        <translation>b&lt;sub&gt;w&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Tala seina paksus</source>
        <translation>Tala seina paksus</translation>
    </message>
    <message>
        <source>Tala vöö laius</source>
        <translation>Tala vöö laius</translation>
    </message>
    <message>
        <source>b&lt;sub&gt;f&lt;/sub&gt;</source>
        <translation>b&lt;sub&gt;f&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Tala vöö pakusus</source>
        <translation>Tala vöö pakusus</translation>
    </message>
    <message>
        <source>t&lt;sub&gt;f&lt;/sub&gt;</source>
        <translation>t&lt;sub&gt;f&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Tala vöö paksus</source>
        <translation>Tala vöö paksus</translation>
    </message>
</context>
<context>
    <name>CSisejoudDlg</name>
    <message>
        <source>ARVUTUSLIKUD SISEJÕUD</source>
        <translation>ARVUTUSLIKUD SISEJÕUD</translation>
    </message>
    <message>
        <source>PAINDMOMENT</source>
        <translation>PAINDMOMENT</translation>
    </message>
    <message>
        <source>M&lt;sub&gt;Ed&lt;/sub&gt;</source>
        <translation>M&lt;sub&gt;Ed&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>arvutuslik paindemoment, + korral alumine pool tõmmatud</source>
        <translation>arvutuslik paindemoment, + korral alumine pool tõmmatud</translation>
    </message>
    <message>
        <source>kNm</source>
        <translation>kNm</translation>
    </message>
    <message>
        <source>PÕIKJÕUD</source>
        <translation>PÕIKJÕUD</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;Ed&lt;/sub&gt;</source>
        <translation>V&lt;sub&gt;Ed&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>arvutuslik põikjõud tala otsas</source>
        <translation>arvutuslik põikjõud tala otsas</translation>
    </message>
    <message>
        <source>kN</source>
        <translation>kN</translation>
    </message>
</context>
<context>
    <name>CVELMORView</name>
    <message>
        <source>Text (*.txt)</source>
        <translation>Tekst (*.txt)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Trükieelvaade</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Kirjutatud: %1</translation>
    </message>
    <message>
        <source>%1 files written in %2: %3 … %4</source>
        <translation>%1 faili kirjutatud kausta %2: %3 … %4</translation>
    </message>
    <message>
        <source>Page %1 copied to the clipboard as a picture and as text.</source>
        <translation>Lehekülg %1 kopeeriti lõikelauale pildi ja tekstina.</translation>
    </message>
</context>
<context>
    <name>CValikDlg</name>
    <message>
        <source>  TULEMUSTE VALIK</source>
        <translation>  TULEMUSTE VALIK</translation>
    </message>
    <message>
        <source>Vali kõik</source>
        <translation>Vali kõik</translation>
    </message>
    <message>
        <source>Betooni andmed</source>
        <translation>Betooni andmed</translation>
    </message>
    <message>
        <source>Armatuuri andmed</source>
        <translation>Armatuuri andmed</translation>
    </message>
    <message>
        <source>Vajalik armatuuri pindala</source>
        <translation>Vajalik armatuuri pindala</translation>
    </message>
    <message>
        <source>Ristlõike piirpaindekandevõime</source>
        <translation>Ristlõike piirpaindekandevõime</translation>
    </message>
    <message>
        <source>Prao arvutus</source>
        <translation>Prao arvutus</translation>
    </message>
    <message>
        <source>Betooni põikjõukandevõime</source>
        <translation>Betooni põikjõukandevõime</translation>
    </message>
    <message>
        <source>Rangide arvutus</source>
        <translation>Rangide arvutus</translation>
    </message>
    <message>
        <source>Läbipainde arvutus</source>
        <translation>Läbipainde arvutus</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Write the report to a PDF file
Export PDF</source>
        <translation>Aruanne PDF-failiks
Ekspordi PDF</translation>
    </message>
    <message>
        <source>Copy the page as a picture and as text
Copy</source>
        <translation>Kopeeri lehekülg pildi ja tekstina
Kopeeri</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Vähenda</translation>
    </message>
    <message>
        <source>Zoom out
Zoom Out</source>
        <translation>Vähenda aruannet
Vähenda</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Suurenda</translation>
    </message>
    <message>
        <source>Zoom in
Zoom In</source>
        <translation>Suurenda aruannet
Suurenda</translation>
    </message>
    <message>
        <source>Write the report&apos;s pages to SVG files
Export SVG</source>
        <translation>Aruande leheküljed SVG-failideks
Ekspordi SVG</translation>
    </message>
    <message>
        <source>Write the report&apos;s pages to PNG pictures
Export PNG</source>
        <translation>Aruande leheküljed PNG-piltideks
Ekspordi PNG</translation>
    </message>
    <message>
        <source>&amp;Text...</source>
        <translation>&amp;Tekst...</translation>
    </message>
    <message>
        <source>Write the report&apos;s text to a file
Export Text</source>
        <translation>Aruande tekst faili
Ekspordi tekst</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>S&amp;uurenda</translation>
    </message>
    <message>
        <source>Enlarge the report
Zoom In</source>
        <translation>Suurenda aruannet
Suurenda</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Vähenda</translation>
    </message>
    <message>
        <source>Reduce the report
Zoom Out</source>
        <translation>Vähenda aruannet
Vähenda</translation>
    </message>
    <message>
        <source>Actual Si&amp;ze</source>
        <translation>Te&amp;gelik suurus</translation>
    </message>
    <message>
        <source>Show the report at 100 %
Actual Size</source>
        <translation>Näita aruannet suurusega 100 %
Tegelik suurus</translation>
    </message>
    <message>
        <source>&amp;Fit Width</source>
        <translation>&amp;Lehe laius</translation>
    </message>
    <message>
        <source>Fit the page&apos;s width to the window
Fit Width</source>
        <translation>Lehekülje laius akna laiuseks
Lehe laius</translation>
    </message>
    <message>
        <source>Whole &amp;Page</source>
        <translation>Terve le&amp;hekülg</translation>
    </message>
    <message>
        <source>Show the whole page in the window
Whole Page</source>
        <translation>Terve lehekülg aknasse
Terve lehekülg</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Uus</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Loo uus projekt
Uus</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ava...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ava olemasolev projekt
Ava</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sul&amp;ge</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Sulge aktiivne projekt
Sulge</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvesta</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Salvesta aktiivne projekt
Salvesta</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvesta &amp;nimega...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Salvesta aktiivne projekt uue nimega
Salvesta nimega</translation>
    </message>
    <message>
        <source>&amp;PDF...</source>
        <translation>&amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Prindi...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Prindi aktiivne projekt
Prindi</translation>
    </message>
    <message>
        <source>Quick Print</source>
        <translation>Kiirprintimine</translation>
    </message>
    <message>
        <source>Print the active document using current options
Quick Print</source>
        <translation>Prindi aktiivne projekt praeguste sätetega
Kiirprintimine</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Trükieelvaade</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Näita terveid lehekülgi
Trükieelvaade</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>P&amp;rinteri häälestus...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Vali printer ja printimise sätted
Printeri häälestus</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Viimati avatud fail</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ava see projekt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Välju</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Lõpeta töö; salvestamata muudatuste kohta küsitakse
Välju</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Võta tagasi</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Võta viimane muudatus tagasi
Võta tagasi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Lõika</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Lõika valik lõikelauale
Lõika</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopeeri</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Aseta</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Aseta lõikelaua sisu
Aseta</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Olekuriba</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>Näita või peida olekuriba
Olekuriba</translation>
    </message>
    <message>
        <source>Windows &amp;2000</source>
        <translation>Windows &amp;2000</translation>
    </message>
    <message>
        <source>Office &amp;XP</source>
        <translation>Office &amp;XP</translation>
    </message>
    <message>
        <source>&amp;Windows XP</source>
        <translation>&amp;Windows XP</translation>
    </message>
    <message>
        <source>Office 200&amp;3</source>
        <translation>Office 200&amp;3</translation>
    </message>
    <message>
        <source>Visual Studio 200&amp;5</source>
        <translation>Visual Studio 200&amp;5</translation>
    </message>
    <message>
        <source>Visual Studio 200&amp;8</source>
        <translation>Visual Studio 200&amp;8</translation>
    </message>
    <message>
        <source>&amp;Blue Style</source>
        <translation>&amp;Sinine</translation>
    </message>
    <message>
        <source>B&amp;lack Style</source>
        <translation>&amp;Must</translation>
    </message>
    <message>
        <source>&amp;Silver Style</source>
        <translation>&amp;Hõbedane</translation>
    </message>
    <message>
        <source>&amp;Aqua Style</source>
        <translation>&amp;Vesisinine</translation>
    </message>
    <message>
        <source>Windows &amp;7</source>
        <translation>Windows &amp;7</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Uus aken</translation>
    </message>
    <message>
        <source>Open another window for the active document
New Window</source>
        <translation>Ava aktiivsele projektile veel üks aken
Uus aken</translation>
    </message>
    <message>
        <source>&amp;Windows...</source>
        <translation>&amp;Aknad...</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Kohanda...</translation>
    </message>
    <message>
        <source>&amp;About VELMOR...</source>
        <translation>&amp;Teave VELMORi kohta...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Näita programmi teavet, versiooni ja autoriõigust
Teave</translation>
    </message>
    <message>
        <source>Ülesande info</source>
        <translation>Ülesande info</translation>
    </message>
    <message>
        <source>Ülesande info
 Info</source>
        <translation>Ülesande info
 Info</translation>
    </message>
    <message>
        <source>Betoon</source>
        <translation>Betoon</translation>
    </message>
    <message>
        <source>Betooni andmed
 Betoon</source>
        <translation>Betooni andmed
 Betoon</translation>
    </message>
    <message>
        <source>&amp;Betoon</source>
        <translation>&amp;Betoon</translation>
    </message>
    <message>
        <source>Armatuur</source>
        <translation>Armatuur</translation>
    </message>
    <message>
        <source>Armatuuri andmed
 Armatuur</source>
        <translation>Armatuuri andmed
 Armatuur</translation>
    </message>
    <message>
        <source>Rangid</source>
        <translation>Rangid</translation>
    </message>
    <message>
        <source>Rangide arvutuse andmed
 Rangid</source>
        <translation>Rangide arvutuse andmed
 Rangid</translation>
    </message>
    <message>
        <source>&amp;Armatuur</source>
        <translation>&amp;Armatuur</translation>
    </message>
    <message>
        <source>Ristlõige</source>
        <translation>Ristlõige</translation>
    </message>
    <message>
        <source>Ristlõike parameetrid
 Ristlõige</source>
        <translation>Ristlõike parameetrid
 Ristlõige</translation>
    </message>
    <message>
        <source>&amp;Ristlõike andmed</source>
        <translation>&amp;Ristlõike andmed</translation>
    </message>
    <message>
        <source>Praod</source>
        <translation>Praod</translation>
    </message>
    <message>
        <source>Prao arvutused andmed
 Praod</source>
        <translation>Prao arvutused andmed
 Praod</translation>
    </message>
    <message>
        <source>&amp;Pragude arvutuse andmed</source>
        <translation>&amp;Pragude arvutuse andmed</translation>
    </message>
    <message>
        <source>Epüür</source>
        <translation>Epüür</translation>
    </message>
    <message>
        <source>Põikjõu epüür rangide arvutuseks
 Epüür</source>
        <translation>Põikjõu epüür rangide arvutuseks
 Epüür</translation>
    </message>
    <message>
        <source>&amp;Epüür</source>
        <translation>&amp;Epüür</translation>
    </message>
    <message>
        <source>Sisejõud</source>
        <translation>Sisejõud</translation>
    </message>
    <message>
        <source>Sisejõud armatuuri pinna arvutuseks 
 Sisejõud     </source>
        <translation>Sisejõud armatuuri pinna arvutuseks 
 Sisejõud     </translation>
    </message>
    <message>
        <source>&amp;Sisejõud</source>
        <translation>&amp;Sisejõud</translation>
    </message>
    <message>
        <source>Läbipaine</source>
        <translation>Läbipaine</translation>
    </message>
    <message>
        <source>Läbipainde arvutuse andmed 
 Läbipaine</source>
        <translation>Läbipainde arvutuse andmed 
 Läbipaine</translation>
    </message>
    <message>
        <source>&amp;Läbipaine</source>
        <translation>&amp;Läbipaine</translation>
    </message>
    <message>
        <source>Tulemused</source>
        <translation>Tulemused</translation>
    </message>
    <message>
        <source>Tulemuste valik
 Tulemused</source>
        <translation>Tulemuste valik
 Tulemused</translation>
    </message>
    <message>
        <source>&amp;Valik</source>
        <translation>&amp;Valik</translation>
    </message>
    <message>
        <source>&amp;Põikarmatuur</source>
        <translation>&amp;Põikarmatuur</translation>
    </message>
    <message>
        <source>&amp;SVG...</source>
        <translation>&amp;SVG...</translation>
    </message>
    <message>
        <source>P&amp;NG...</source>
        <translation>P&amp;NG...</translation>
    </message>
    <message>
        <source>Write the inputs, results and checks to a JSON file
Export JSON</source>
        <translation>Sisendid, tulemused ja kontrollid JSON-faili
Ekspordi JSON</translation>
    </message>
    <message>
        <source>&amp;User&apos;s Guide</source>
        <translation>&amp;Kasutusjuhend</translation>
    </message>
    <message>
        <source>Show the short guide to the program
User&apos;s Guide</source>
        <translation>Näita programmi lühijuhendit
Kasutusjuhend</translation>
    </message>
    <message>
        <source>&amp;System / Süsteemi järgi</source>
        <translation>&amp;Süsteemi järgi / System</translation>
    </message>
    <message>
        <source>Estonian on an Estonian system, English elsewhere</source>
        <translation>Eesti süsteemis eesti keel, mujal inglise keel</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tee uuesti</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Tee tagasi võetud muudatus uuesti
Tee uuesti</translation>
    </message>
    <message>
        <source>The report is not edited as text; Copy takes the page.</source>
        <translation>Aruannet tekstina ei muudeta; Kopeeri võtab lehekülje.</translation>
    </message>
    <message>
        <source>The stirrups are designed in the report from the data under Armatuur.</source>
        <translation>Rangid arvutatakse aruandes menüü Armatuur andmete järgi.</translation>
    </message>
    <message>
        <source>This command does nothing yet.</source>
        <translation>Sellel käsul ei ole veel toimingut.</translation>
    </message>
    <message>
        <source>Needs a project window: File › New or Open first.</source>
        <translation>Vajab projekti akent: kõigepealt Fail › Uus või Ava.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>%1: this is not a regular file; the project was not saved there</source>
        <translation>%1: see ei ole tavaline fail; projekti sinna ei salvestatud</translation>
    </message>
    <message>
        <source>%1: line %2: the text has %3 characters; the first %4 are kept</source>
        <translation>%1: rida %2: tekstis on %3 märki; alles jäetakse esimesed %4</translation>
    </message>
    <message>
        <source>%1: read only in part: %2; %3 values were read, the others are the defaults</source>
        <translation>%1: loeti ainult osaliselt: %2; loeti %3 väärtust, ülejäänud on vaikeväärtused</translation>
    </message>
    <message>
        <source>the file ends in line %1, a text of the job</source>
        <translation>fail lõpeb real %1, töö andmete tekstis</translation>
    </message>
    <message>
        <source>the file ends before line %1, value %2</source>
        <translation>fail lõpeb enne rea %1 väärtust %2</translation>
    </message>
    <message>
        <source>line %1, value %2 is &quot;%3&quot;, not a number</source>
        <translation>rea %1 väärtus %2 on „%3“, mitte arv</translation>
    </message>
</context>
<context>
    <name>GuideDlg</name>
    <message>
        <source>User&apos;s Guide</source>
        <translation>Kasutusjuhend</translation>
    </message>
</context>
<context>
    <name>InputFields</name>
    <message>
        <source>%1, layer %2, %3</source>
        <translation>%1, kiht %2, %3</translation>
    </message>
    <message>
        <source>Shear diagram, point %1, %2</source>
        <translation>Põikjõu epüür, punkt %1, %2</translation>
    </message>
    <message>
        <source>%1 must be greater than 0.</source>
        <translation>%1 peab olema suurem kui 0.</translation>
    </message>
    <message>
        <source>%1 must not be negative.</source>
        <translation>%1 ei tohi olla negatiivne.</translation>
    </message>
    <message>
        <source>%1 must be from 20 to 100 %.</source>
        <translation>%1 peab olema 20 kuni 100 %.</translation>
    </message>
    <message>
        <source>%1: the stirrup and the bars do not fit in the section even without a cover.</source>
        <translation>%1: rangid ja vardad ei mahu ristlõikesse ka ilma kaitsekihita.</translation>
    </message>
    <message>
        <source>%1 must be from 0 to %2 mm; a larger cover leaves no room for the stirrup and the bars.</source>
        <translation>%1 peab olema 0 kuni %2 mm; paksem kaitsekiht ei jäta ruumi rangile ja varrastele.</translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Tugevusklass</source>
        <translation>Tugevusklass</translation>
    </message>
</context>
<context>
    <name>NumberBox</name>
    <message>
        <source>Enter a number.</source>
        <translation>Sisestage arv.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>Step &amp;down</source>
        <translation>Samm &amp;alla</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>Samm ü&amp;les</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Vali kõik</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Töö</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Lõpp:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Puudub</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Tiitellehed</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Öösel (18.00–05.59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Kindlal ajal</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Arveldusteave:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Ajastatud printimine:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Salajane</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Täiesti salajane</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Algus:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Päeval (06.00–17.59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Teine vahetus (16.00–23.59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Töö juhtimine</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Nädalavahetusel (laupäevast pühapäevani)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Tavaline</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Salastatud</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Kolmas vahetus (00.00–07.59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Oota määramata ajani</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Prindi kohe</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Konfidentsiaalne</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Töö prioriteet:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Salastamata</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QDockWidget</name>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Eralda</translation>
    </message>
    <message>
        <source>Undocks and re-attaches the dock widget</source>
        <translation>Eraldab paani või kinnitab selle tagasi</translation>
    </message>
    <message>
        <source>Closes the dock widget</source>
        <translation>Sulgeb paani</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Back</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ava</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ava</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvesta</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Failid</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Näita </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1“ on kirjutuskaitsega.
Kas kustutada see ikkagi?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Kas kustutada „%1“?</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Kohtade ja järjehoidjate loend</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Faili &amp;nimi:</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Uus kaust</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Ülemkaust</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Uus kaust</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eemalda</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Asukoht:</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Loo uus kaust</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Failitüüp:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Vali kaust</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Näita &amp;peidetud faile</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvesta nimega</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Kausta ei leitud.
Kontrollige kausta nime.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Külgriba</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Loendivaade</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Vali</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Kustuta</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Kaustad</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Nimeta ümber</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Kausta ei saanud kustutada.</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Kaust:</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 on juba olemas.
Kas asendada see?</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Edasi</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Mine edasi</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Mine ülemkausta</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Hiljutised kohad</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Mine tagasi</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Üksikasjalik vaade</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Loo uus kaust</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Üksikasjalik vaade</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Faili ei leitud.
Kontrollige faili nime.</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Loendivaade</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Kind</source>
        <translation>Liik</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Suurus</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tüüp</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Minu arvuti</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Arvuti</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Muudetud</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Lõika</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopeeri</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tee uuesti</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Võta tagasi</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Aseta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vali kõik</translation>
    </message>
</context>
<context>
    <name>QMdiArea</name>
    <message>
        <source>(Untitled)</source>
        <translation>(nimetu)</translation>
    </message>
</context>
<context>
    <name>QMdiSubWindow</name>
    <message>
        <source>Help</source>
        <translation>Abi</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menüü</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Liiguta</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Suurus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimeeri</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Rulli kokku</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>&amp;Alati pealmine</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;ulge</translation>
    </message>
    <message>
        <source>- [%1]</source>
        <translation>- [%1]</translation>
    </message>
    <message>
        <source>%1 - [%2]</source>
        <translation>%1 - [%2]</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Taasta</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Taasta</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksimeeri</translation>
    </message>
    <message>
        <source>Unshade</source>
        <translation>Rulli lahti</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimeeri</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ksimeeri</translation>
    </message>
    <message>
        <source>Restore Down</source>
        <translation>Taasta</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Näita üksikasju...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Peida üksikasjad...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>in</source>
        <translation>tolli</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>P̸</source>
        <translation>P̸</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>alumine veeris</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Paber</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Paberi allikas:</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>parem veeris</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Pica (P̸)</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Veerised</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kohandatud</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Rõhtpaigutus</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Lehekülje paigutus</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Laius:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Suund</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Didot (DD)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Püstpaigutus</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Lehekülgede järjekord:</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>ülemine veeris</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>vasak veeris</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Paberi suurus:</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Ümberpööratud püstpaigutus</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimeetrid (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Punktid (pt)</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Lehekülgi lehel:</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Tollid (in)</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Ümberpööratud rõhtpaigutus</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Kõrgus:</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jah</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Abi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ava</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Katkesta</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Rakenda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Lähtesta</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Taasta vaikeväärtused</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Eira</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>E&amp;i kõigile</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvesta kõik</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ära salvesta</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Jah &amp;kõigile</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Even Pages</source>
        <translation>Paarislehed</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Prindi</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Sätted &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Sätted &gt;&gt;</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Vasakult paremale, ülalt alla</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Paremalt vasakule, alt üles</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Kirjuta PDF-fail</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Prindi</translation>
    </message>
    <message>
        <source>1 (1x1)</source>
        <translation>1 (1×1)</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Sätteid „Lehekülgi lehel“ ja „Leheküljed“ ei saa koos kasutada.
Lülitage üks neist välja.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 on juba olemas.
Kas kirjutada see üle?</translation>
    </message>
    <message>
        <source>2 (2x1)</source>
        <translation>2 (2×1)</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Vasakult paremale, alt üles</translation>
    </message>
    <message>
        <source>4 (2x2)</source>
        <translation>4 (2×2)</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Paaritud lehed</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Kohalik fail</translation>
    </message>
    <message>
        <source>6 (2x3)</source>
        <translation>6 (2×3)</translation>
    </message>
    <message>
        <source>16 (4x4)</source>
        <translation>16 (4×4)</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Kahepoolse printimise sätted on vastuolus. Kas parandada need?</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Prindi faili (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Prindi faili ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Vigane lehekülgede valik</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 ei ole õigel kujul. Eraldage leheküljed ja vahemikud komaga, vahemiku otsad sidekriipsuga, ja vahemikud ei tohi kattuda.</translation>
    </message>
    <message>
        <source>9 (3x3)</source>
        <translation>9 (3×3)</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Paremalt vasakule, ülalt alla</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Alt üles, vasakult paremale</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>Algus ei saa olla suurem kui lõpp.</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Kõik leheküljed</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Kahepoolse printimise sätete vastuolu</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 on kaust.
Valige teine failinimi.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Faili %1 ei saa kirjutada.
Valige teine failinimi.</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Alt üles, paremalt vasakule</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Ülalt alla, vasakult paremale</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Ülalt alla, paremalt vasakule</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Trükieelvaade</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Prindi</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Terve lehekülg</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Suurenda</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Rõhtpaigutus</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Vähenda</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Lehe laius</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Püstpaigutus</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Lehekülje häälestus</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Lehekülje häälestus</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Näita kõiki lehekülgi</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Esimene lehekülg</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Viimane lehekülg</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Näita üht lehekülge</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Ekspordi PDF-iks</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Eelmine lehekülg</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Järgmine lehekülg</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Näita kõrvuti lehekülgi</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Täpsemate sätete vastuolu</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Töö sätted</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Lehekülje sätete vastuolu</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Mõned täpsemad sätted on vastuolus. Kas parandada need?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Lehekülje sätted on vastuolus. Kas parandada need?</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Printeri omadused</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Lehekülg</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Mõned sätted on vastuolus. Palun parandage need.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Täpsemalt</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>to</source>
        <translation>kuni</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Väljas</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Värviline</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Prindi kõik</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Leheküljed</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Praegune lehekülg</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Valik</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Eksemplarid</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Prinditav ala</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Värvirežiim</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Sätted</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Väljundi sätted</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Vastupidi</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Halltoonid</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Eksemplarid järjest</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Eksemplare:</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Köide lühemast servast</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Sisestage leheküljed või vahemikud komadega eraldatult; vahemik on kaks sidekriipsuga eraldatud arvu. Näiteks 3,5-7,9 prindib leheküljed 3, 5, 6, 7 ja 9.</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Leheküljed</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Kahepoolne printimine</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Leheküljed:</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Köide pikemast servast</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tüüp:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nimi:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Väljund&amp;fail:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Omadused</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eelvaade</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Asukoht:</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Top</source>
        <translation>Üles</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Keri alla</translation>
    </message>
    <message>
        <source>Scroll here</source>
        <translation>Keri siia</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Keri vasakule</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Lehekülg üles</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Lehekülg paremale</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Keri üles</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Keri paremale</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Vasak serv</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Lehekülg alla</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Lehekülg vasakule</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Parem serv</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Keri vasakule</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Keri paremale</translation>
    </message>
</context>
<context>
    <name>QUndoStack</name>
    <message>
        <source>Redo</source>
        <translation>Tee uuesti</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Võta tagasi</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Tee uuesti: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Võta tagasi: %1</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Lõika</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopeeri</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tee uuesti</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Võta tagasi</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Aseta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vali kõik</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopeeri &amp;lingi aadress</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizeDlg</name>
    <message>
        <source>&amp;New toolbar from the ticked commands...</source>
        <translation>&amp;Uus tööriistariba märgitud käskudest...</translation>
    </message>
    <message>
        <source>&amp;Toolbars:</source>
        <translation>&amp;Tööriistaribad:</translation>
    </message>
    <message>
        <source>C&amp;ommands:</source>
        <translation>&amp;Käsud:</translation>
    </message>
    <message>
        <source>New toolbar</source>
        <translation>Uus tööriistariba</translation>
    </message>
    <message>
        <source>Toolbar name:</source>
        <translation>Tööriistariba nimi:</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Minu riba %1</translation>
    </message>
</context>
<context>
    <name>UndoActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Võta tagasi</translation>
    </message>
    <message>
        <source>Nothing to undo in this project.</source>
        <translation>Selles projektis pole midagi tagasi võtta.</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tee uuesti</translation>
    </message>
    <message>
        <source>Nothing to redo in this project.</source>
        <translation>Selles projektis pole midagi uuesti teha.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Võta tagasi: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Tee uuesti: %1</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Kas salvestada projekti „%1“ muudatused?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvesta</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>Ä&amp;ra salvesta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ava projekt</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvesta nimega</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspordi aruanne</translation>
    </message>
    <message>
        <source>The file could not be read or written.</source>
        <translation>Faili ei õnnestunud lugeda ega kirjutada.</translation>
    </message>
    <message>
        <source>The file of &quot;%1&quot; was read only in part (%2). Saving it there writes the defaults in place of what was not read.</source>
        <translation>Projekti „%1“ fail loeti ainult osaliselt (%2). Sinna salvestamine kirjutab lugemata väärtuste asemele vaikeväärtused.</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Salvesta siiski</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salvesta nimega…</translation>
    </message>
</context>
<context>
    <name>VerdictBadge</name>
    <message>
        <source>Bending resistance</source>
        <translation>Paindekandevõime</translation>
    </message>
    <message>
        <source>Minimum tension reinforcement</source>
        <translation>Vähim tõmbearmatuur</translation>
    </message>
    <message>
        <source>Maximum tension reinforcement</source>
        <translation>Suurim tõmbearmatuur</translation>
    </message>
    <message>
        <source>Maximum compression reinforcement</source>
        <translation>Suurim survearmatuur</translation>
    </message>
    <message>
        <source>Steel stress</source>
        <translation>Armatuuri pinge</translation>
    </message>
    <message>
        <source>Crack width</source>
        <translation>Prao laius</translation>
    </message>
    <message>
        <source>Deflection</source>
        <translation>Läbipaine</translation>
    </message>
    <message>
        <source>Required tension reinforcement</source>
        <translation>Vajalik tõmbearmatuur</translation>
    </message>
    <message>
        <source>Required compression reinforcement</source>
        <translation>Vajalik survearmatuur</translation>
    </message>
    <message>
        <source>Shear reinforcement, zone %1</source>
        <translation>Nihkearmatuur, tsoon %1</translation>
    </message>
    <message>
        <source>Concrete strut, zone %1</source>
        <translation>Survediagonaal, tsoon %1</translation>
    </message>
    <message>
        <source>Show the summary of the checks</source>
        <translation>Näita kontrollide kokkuvõtet</translation>
    </message>
    <message>
        <source>No checks</source>
        <translation>Kontrolle ei ole</translation>
    </message>
</context>
<context>
    <name>WindowsDlg</name>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Aktiveeri</translation>
    </message>
    <message>
        <source>&amp;Close Window(s)</source>
        <translation>&amp;Sulge aken (aknad)</translation>
    </message>
</context>
</TS>
