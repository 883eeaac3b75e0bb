<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE" sourcelanguage="en">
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
        <source>Write the report's pages to SVG files
Export SVG</source>
        <translation>Aruande leheküljed SVG-failideks
Ekspordi SVG</translation>
    </message>
    <message>
        <source>Write the report's pages to PNG pictures
Export PNG</source>
        <translation>Aruande leheküljed PNG-piltideks
Ekspordi PNG</translation>
    </message>
    <message>
        <source>&amp;Text...</source>
        <translation>&amp;Tekst...</translation>
    </message>
    <message>
        <source>Write the report's text to a file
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
        <source>Fit the page's width to the window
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
        <source>&amp;Don't Save</source>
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