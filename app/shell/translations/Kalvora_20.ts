<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>  [PT Dependency(*)]</source>
        <translation>  [PT-avhengighet(*)]</translation>
    </message>
    <message>
        <source> (plantype independent)</source>
        <translation> (uavhengig av plantype)</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [%1 items selected]</source>
        <translation> [%1 elementer valgt]</translation>
    </message>
    <message>
        <source>"No work" days</source>
        <translation>"Ikke arbeid"-dager</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation>% tidsforskjell mellom møbleringsnivåer.</translation>
    </message>
    <message>
        <source>%1 %2  (%3/sek.)</source>
        <translation>%1 %2  (%3/sek.)</translation>
    </message>
    <message>
        <source>%1, Period %2</source>
        <translation>%1, periode %2</translation>
    </message>
    <message>
        <source>%1: %2 sums %3 %4</source>
        <translation>%1: %2 summer %3 %4</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Skriv ut ...</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' er ikke et gyldig heltall</translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation>'Periode %1'</translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 uker</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 uker</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 uker</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; No basisset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Ikke tildelt basissett &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation>&lt;&lt; Ingen kobling &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation>&lt;&lt; Ingen finnes &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; Objektet finnes ikke! &gt;&gt;</translation>
    </message>
    <message>
        <source>ALL PERIODS (1-3) - Assign Selected Freqs. to "All Periods"</source>
        <translation>ALLE PERIODER (1-3) - Tildel valgte frekv. til "Alle perioder"</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation>AQL</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Akseptområde</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Area</source>
        <translation>Aktivt areal</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Aktive rom</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation>Legg til metoder for flere valgte objekter</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation>Legg til risikopunkter</translation>
    </message>
    <message>
        <source>Add method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation>Legg til metoder for flere valgte objekter</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation>Tilleggskrav</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Available</source>
        <translation>Alle tilgjengelige</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All levels?</source>
        <translation>Alle nivåer?</translation>
    </message>
    <message>
        <source>All selected customers</source>
        <translation>Alle valgte kunder</translation>
    </message>
    <message>
        <source>All selected levels</source>
        <translation>Alle valgte nivåer</translation>
    </message>
    <message>
        <source>Alt P3</source>
        <translation>Alt. P3</translation>
    </message>
    <message>
        <source>Alt. P1</source>
        <translation>Alt. P1</translation>
    </message>
    <message>
        <source>Alt. P2</source>
        <translation>Alt. P2</translation>
    </message>
    <message>
        <source>Alt. programcodes, Period %1</source>
        <translation>Alt. programkoder, periode %1</translation>
    </message>
    <message>
        <source>Alt.:</source>
        <translation>Alt.:</translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation>Alternative programmer, periode 1</translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation>Alternative programmer, periode 2</translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation>Alternative programmer, periode 3</translation>
    </message>
    <message>
        <source>Alternate program code, period %1</source>
        <translation>Alternativ programkode, periode %1</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Antall</translation>
    </message>
    <message>
        <source>Amount of days</source>
        <translation>Antall dager</translation>
    </message>
    <message>
        <source>Apply correction to following informations</source>
        <translation>Bruk korrigering på følgende opplysninger</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation>Er du sikker på at du vil kopiere valgte frekvenser&#13;
til alle de andre frekvensprofilene?</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation>Er du sikker på at du vil kopiere valgte tidsdata&#13;
til alle de andre tidskolonnene?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation>Er du sikker på at du vil slette alle de valgte&#13;
frekvensene og tilbakestille dem til verdien 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation>Er du sikker på at du vil slette alle de valgte&#13;
tids- og/eller kostnadsfeltene og tilbakestille dem til verdien 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this Period Profile?</source>
        <translation>Er du sikker på at du vil slette denne periodeprofilen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this calendar?</source>
        <translation>Er du sikker på at du vil slette denne kalenderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this floor element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this outdoor element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the displayed years workday values to calendar day values?</source>
        <translation>Er du sikker på at du vil tilbakestille det viste årets arbeidsdager til kalenderdagene?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation>Er du sikker på at du vil endre arbeidstypekoblingen for alle valgte metoder?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Areal</translation>
    </message>
    <message>
        <source>Area (%1)</source>
        <translation>Areal (%1)</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation>Arealbasert</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation>Arealbaserte beregningsdata, min/m²</translation>
    </message>
    <message>
        <source>Area view</source>
        <translation>Arealvisning</translation>
    </message>
    <message>
        <source>Area+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area-/Simple Calc.</source>
        <translation>Areal-/enkel beregn.</translation>
    </message>
    <message>
        <source>Area-based data representation.</source>
        <translation>Arealbasert datavisning.</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask on invalid connection</source>
        <translation>Spør ved ugyldig kobling</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation>Tildel hygienisk romtype:</translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation>Tildel NIR-profil:</translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation>Tildel romgruppe:</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation>Høyst %1 elementer kan merkes.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation>Autoinspeksjon</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation>Fyll automatisk ut kravets standardverdi når inspeksjonen av rommet er utført.</translation>
    </message>
    <message>
        <source>Automatic generate a name for selected period profile.</source>
        <translation>Lag automatisk et navn for den valgte periodeprofilen.</translation>
    </message>
    <message>
        <source>Average Daily Costs</source>
        <translation>Gjennomsnittlige daglige kostnader</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Gjennomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Average daily working area</source>
        <translation>Gjennomsnittlig daglig arbeidsareal</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>Basis Set</source>
        <translation>Basissett</translation>
    </message>
    <message>
        <source>Basis Sets</source>
        <translation>Basissett</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation>Basismodeller</translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basismodel conversion file:</source>
        <translation>Konverteringsfil for basismodeller:</translation>
    </message>
    <message>
        <source>Basismodels</source>
        <translation>Basismodeller</translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation>Basismodeller beregnet på nytt.</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Bygning</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)</source>
        <translation>Beregn alle elementer (inventar, vegg osv.) som arealbaserte elementer (større areal = mer tid)</translation>
    </message>
    <message>
        <source>Calculate objects as area-based time</source>
        <translation>Beregn objekter som arealbasert tid</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Beregning</translation>
    </message>
    <message>
        <source>Calculation data</source>
        <translation>Beregningsdata</translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation>Beregningsalternativer</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendar days</source>
        <translation>Kalenderdager</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendere</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cannot create file "%1". %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cei.</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Cei.1</source>
        <translation>Tak.1</translation>
    </message>
    <message>
        <source>Cei.2</source>
        <translation>Tak.2</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation>Taksett</translation>
    </message>
    <message>
        <source>Ceiling method</source>
        <translation>Takmetode</translation>
    </message>
    <message>
        <source>Ceiling types &amp; methods, including ceiling based inventory</source>
        <translation>Taktyper &amp; metoder, inkludert takbasert inventar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation>Endre arbeidstype (på valgte metoder)</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation>Rette feil programkoder?</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the calendar year.</source>
        <translation>Bytt kalenderår.</translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Bytt tidsformat (kan endres i brukerinnstillingene)</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation>Bytt til ID</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing infos will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Endring av info vil påvirke alle kunderelaterte nivåer!&#13;
Er det riktig?</translation>
    </message>
    <message>
        <source>Checkmark(s)</source>
        <translation>Avkrysning(er)</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation>Avkrysning(er) som kreves for aksept.</translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation>Avkrysninger</translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Omkrets</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation>Omkretsbasert</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Rengjøring</translation>
    </message>
    <message>
        <source>Cleaning Areal</source>
        <translation>Rengjøringsareal</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning technical supplementary percentage</source>
        <translation>Rengjøringsteknisk tilleggsprosent</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation>Tøm alle valgte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Close the form</source>
        <translation>Lukk vinduet</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Stengt</translation>
    </message>
    <message>
        <source>Cmin.</source>
        <translation>Cmin.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Comment/Link</source>
        <translation>Kommentar/lenke</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation>Kommentar/notat</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Kobling</translation>
    </message>
    <message>
        <source>Convert From File</source>
        <translation>Konverter fra fil</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Copy Object Details From Another Basismodel</source>
        <translation>Kopier objektdetaljer fra en annen basismodell</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation>Kopier objektdetaljer fra denne basismodellen</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation>Kopier den valgte basismodellens objektdetaljer til alle valgte basismodeller (i denne visningen).</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy following informations</source>
        <translation>Kopier følgende opplysninger</translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation>Kopier frekvenser</translation>
    </message>
    <message>
        <source>Copy info to the following plantype(s)</source>
        <translation>Kopier info til følgende plantype(r)</translation>
    </message>
    <message>
        <source>Copy plantype info</source>
        <translation>Kopier plantypeinfo</translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation>Kopier valgte</translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation>Kopier valgte frekvenser til alle andre frekvenskolonner</translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation>Kopier valgte tidsdata til alle andre tidskolonner</translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation>Kopier valgte til frekvenskolonne</translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation>Kopier valgte til tidskolonne %1</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying plantype data will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Kopiering av plantypedata vil påvirke alle kunderelaterte nivåer!&#13;
Er det riktig?</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct info on following plantype(s)</source>
        <translation>Rett info på følgende plantype(r)</translation>
    </message>
    <message>
        <source>Correct service info on corrention</source>
        <translation>Rett serviceinfo ved korrigering</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostnad</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation>Kostnad/runde</translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation>Kostnad/år</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kostnader</translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Klipp ut</translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current selected customer</source>
        <translation>Gjeldende valgt kunde</translation>
    </message>
    <message>
        <source>Current selected level</source>
        <translation>Gjeldende valgt nivå</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation>Gjeldende sett:</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Customer Correction Center</source>
        <translation>Kundekorrigeringssenter</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Kunde-ID</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>SLETTING</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data is calculated as m²-based data.</source>
        <translation>Data beregnes som m²-baserte data.</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Desimaler</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation>Standardverdi</translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation>Standardavkrysning(er):</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation>Forhåndsvalgt verdi:</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete (Del)</source>
        <translation>Slett (Del)</translation>
    </message>
    <message>
        <source>Delete invalid connections</source>
        <translation>Slett ugyldige koblinger</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Sletter</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation>Sletting av valgte</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Avdeling</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation>Beskrivelsen er lik programkoden</translation>
    </message>
    <message>
        <source>Descriptions............</source>
        <translation>Beskrivelser............</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Utv.-innstillinger</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Innstillinger for utviklere</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do NOT copy to locked levels!</source>
        <translation>Kopier IKKE til låste nivåer!</translation>
    </message>
    <message>
        <source>Do NOT recall on locked levels!</source>
        <translation>Hent IKKE på låste nivåer!</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Gjør ingenting</translation>
    </message>
    <message>
        <source>Do you want to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation>Ikke lagre kategoriopplysninger.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>Ikke lagre opplysninger om tilleggstid.</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Edit Instructions</source>
        <translation>Rediger instrukser</translation>
    </message>
    <message>
        <source>Edit Period Profile </source>
        <translation>Rediger periodeprofil </translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation>Rediger objektmetode</translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation>Rediger objektmetodens tid</translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Rediger...</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation>Aktiver muligheten til å endre "Inndatatype"</translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation>Aktiver prøvetaking under inspeksjon av et rom med dette tilleggskravet.</translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation>Aktivering</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Feil!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksporter...</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>F&amp;unksjon</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation>M.N.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Faktorer</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flo.1</source>
        <translation>Gulv.1</translation>
    </message>
    <message>
        <source>Flo.2</source>
        <translation>Gulv.2</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation>Gulvsett</translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation>Gulvbundet</translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation>Gulvkobling</translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation>Gulvfaktor</translation>
    </message>
    <message>
        <source>Floor info</source>
        <translation>Gulvinfo</translation>
    </message>
    <message>
        <source>Floor method</source>
        <translation>Gulvmetode</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Gulvmetoder</translation>
    </message>
    <message>
        <source>Floor type (plantype independent)</source>
        <translation>Gulvtype (uavhengig av plantype)</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>Gulvtype-id</translation>
    </message>
    <message>
        <source>Floor types &amp; methods</source>
        <translation>Gulvtyper &amp; metoder</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frekv.</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation>Frekv.profil</translation>
    </message>
    <message>
        <source>Freqency profiles</source>
        <translation>Frekvensprofiler</translation>
    </message>
    <message>
        <source>Frequency %1 id</source>
        <translation>Frekvens-id %1</translation>
    </message>
    <message>
        <source>Frequency Model Connection</source>
        <translation>Frekvensmodellkobling</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation>Frekvensprofilkoblinger</translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation>Frekvensprofiler</translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation>Frekvenstabell</translation>
    </message>
    <message>
        <source>Frequency parting</source>
        <translation>Frekvensoppdeling</translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Frekvensprofil</translation>
    </message>
    <message>
        <source>Frequency profiles</source>
        <translation>Frekvensprofiler</translation>
    </message>
    <message>
        <source>Frequencyprofiles</source>
        <translation>Frekvensprofiler</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation>Fra basismodell:</translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>Fra frekvens:</translation>
    </message>
    <message>
        <source>From plantype</source>
        <translation>Fra plantype</translation>
    </message>
    <message>
        <source>Full - 9</source>
        <translation>Full - 9</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish level (plantype independent)</source>
        <translation>Møbleringsnivå (uavhengig av plantype)</translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation>Tid per møbleringsnivå</translation>
    </message>
    <message>
        <source>Future</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Rutenett</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation>Gruppeelement</translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Høyde</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Hjelp    </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hjelp (F1)</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Helligdager</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vannrett</translation>
    </message>
    <message>
        <source>Hygienic RT</source>
        <translation>Hyg. RT</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Hygienisk romtype</translation>
    </message>
    <message>
        <source>Hygienic roomtype id</source>
        <translation>Hygienisk romtype-id</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTA-800</source>
        <translation>INSTA-800</translation>
    </message>
    <message>
        <source>INSTA-800 Quality Level</source>
        <translation>INSTA-800 kvalitetsnivå</translation>
    </message>
    <message>
        <source>ISO-Codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>ISO-code %1</source>
        <translation>ISO-kode %1</translation>
    </message>
    <message>
        <source>ISO-codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>Impact Type</source>
        <translation>Virkningstype</translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation>Virkningstype</translation>
    </message>
    <message>
        <source>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation>Urenheter</translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation>Urenhet %1</translation>
    </message>
    <message>
        <source>In front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive Area</source>
        <translation>Inaktivt areal</translation>
    </message>
    <message>
        <source>Inactive Rooms</source>
        <translation>Inaktive rom</translation>
    </message>
    <message>
        <source>Include area-based timedata</source>
        <translation>Ta med arealbaserte tidsdata</translation>
    </message>
    <message>
        <source>Include area-based timedata in calculation of basismodels total time.</source>
        <translation>Ta med arealbaserte tidsdata i beregningen av basismodellens totale tid.</translation>
    </message>
    <message>
        <source>Include object-based timedata</source>
        <translation>Ta med objektbaserte tidsdata</translation>
    </message>
    <message>
        <source>Include object-based timedata in calculation of basismodels total time.</source>
        <translation>Ta med objektbaserte tidsdata i beregningen av basismodellens totale tid.</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include simple time-based data</source>
        <translation>Ta med enkle tidsbaserte data</translation>
    </message>
    <message>
        <source>Include simple time-based data in calculation of basismodels total time.</source>
        <translation>Ta med enkle tidsbaserte data i beregningen av basismodellens totale tid.</translation>
    </message>
    <message>
        <source>Include trim-based data in calculation of basismodels total time.</source>
        <translation>Ta med trimbaserte data i beregningen av basismodellens totale tid.</translation>
    </message>
    <message>
        <source>Include trim-based timedata</source>
        <translation>Ta med trimbaserte tidsdata</translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infolist Conversion</source>
        <translation>Konvertering av infolister</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Range</source>
        <translation>Inndataområde</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Inndatatype</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation>Inndatatype</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspiser</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektør</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruks</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukser</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>Inv.1</source>
        <translation>Inv.1</translation>
    </message>
    <message>
        <source>Inv.2</source>
        <translation>Inv.2</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid connection</source>
        <translation>Ugyldig kobling</translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation>Inventarsett</translation>
    </message>
    <message>
        <source>Inventory method</source>
        <translation>Inventarmetode</translation>
    </message>
    <message>
        <source>Inventory objects, methods, frequency models and frequencies.</source>
        <translation>Inventarobjekter, metoder, frekvensmodeller og frekvenser.</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Nøkkeltall</translation>
    </message>
    <message>
        <source>Large panes</source>
        <translation>Store ruter</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Type</source>
        <translation>Nivåtype</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light - 1</source>
        <translation>Lett - 1</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation>Lenkereferanser</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Logginfo</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation>Manuelt registrerte tidsdata for ett eller flere møbleringsnivåer.</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maksimum:</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metode</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Metoder</translation>
    </message>
    <message>
        <source>Methods, Periodic 1</source>
        <translation>Metoder, periodisk 1</translation>
    </message>
    <message>
        <source>Methods, Periodic 1 (A)</source>
        <translation>Metoder, periodisk 1 (A)</translation>
    </message>
    <message>
        <source>Methods, Periodic 2</source>
        <translation>Metoder, periodisk 2</translation>
    </message>
    <message>
        <source>Methods, Periodic 2 (B)</source>
        <translation>Metoder, periodisk 2 (B)</translation>
    </message>
    <message>
        <source>Methods, Spring Cleaning</source>
        <translation>Metoder, hovedrengjøring</translation>
    </message>
    <message>
        <source>Methods, Spring cleaning</source>
        <translation>Metoder, hovedrengjøring</translation>
    </message>
    <message>
        <source>Methods, period %1</source>
        <translation>Metoder, periode %1</translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Min/Max</source>
        <translation>Min./maks.</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Letters or numbers)</source>
        <translation>Minimum til maksimum (bokstaver eller tall)</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation>Minimum til maksimum (prosent eller verdier)</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Mandag</translation>
    </message>
    <message>
        <source>Months/year</source>
        <translation>Måneder/år</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation>Mer enn én basismodell er valgt som mottaker av den valgte hygieniske romtypen.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation>Mer enn én basismodell er valgt som mottaker av den valgte NIR-profilen.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation>Mer enn én basismodell er valgt som mottaker av den valgte romgruppen.</translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR (1)</source>
        <translation>NIR (1)</translation>
    </message>
    <message>
        <source>NIR (2)</source>
        <translation>NIR (2)</translation>
    </message>
    <message>
        <source>NIR (3)</source>
        <translation>NIR (3)</translation>
    </message>
    <message>
        <source>NIR / Calc.</source>
        <translation>NIR / beregn.</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation>NIR-hygieneprofil</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>NIR-hygieneprofiler</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation>NIR-hygieneprofiler og romstatusinfo</translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation>NIR-urenheter</translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation>NIR-urenhet</translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Profile (Primary)</source>
        <translation>NIR-profil (primær)</translation>
    </message>
    <message>
        <source>NIR Profile (Secondary)</source>
        <translation>NIR-profil (sekundær)</translation>
    </message>
    <message>
        <source>NIR Profile (Tertiary)</source>
        <translation>NIR-profil (tertiær)</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation>NIR-risikopunkt</translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>NIR-risikopunkter</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation>NIR-romstatusinformasjon</translation>
    </message>
    <message>
        <source>NOT OK</source>
        <translation>IKKE OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name/Short</source>
        <translation>Navn/kort</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Period profile</source>
        <translation>Ny periodeprofil</translation>
    </message>
    <message>
        <source>New area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Ny...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No impact</source>
        <translation>Ingen virkning</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of windows</source>
        <translation>Antall vinduer</translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal 1</source>
        <translation>Normal 1</translation>
    </message>
    <message>
        <source>Normal 2</source>
        <translation>Normal 2</translation>
    </message>
    <message>
        <source>Normal Method</source>
        <translation>Normal metode</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal met.</source>
        <translation>Normal met.</translation>
    </message>
    <message>
        <source>Normal method 1</source>
        <translation>Normal metode 1</translation>
    </message>
    <message>
        <source>Normal method 2</source>
        <translation>Normal metode 2</translation>
    </message>
    <message>
        <source>Normal panes</source>
        <translation>Normale ruter</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Object / Method</source>
        <translation>Objekt / metode</translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation>Objektdetaljer</translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object set</source>
        <translation>Objektsett</translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation>Objektsett</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object-based data representation.</source>
        <translation>Objektbasert datavisning.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekter</translation>
    </message>
    <message>
        <source>Objectsets</source>
        <translation>Objektsett</translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation>Oppgaver med daglige frekvenser utføres i disse periodene</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativer</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Vanlige</translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation>Andre metoder</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Annet arbeid, type 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Annet arbeid, type 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Annet arbeid, type 3</translation>
    </message>
    <message>
        <source>Outd.</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Utendørs</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation>Utendørssett</translation>
    </message>
    <message>
        <source>Outdoor Work</source>
        <translation>Utendørsarbeid</translation>
    </message>
    <message>
        <source>Outdoor element types &amp; methods</source>
        <translation>Utendørs elementtyper &amp; metoder</translation>
    </message>
    <message>
        <source>Outdoor method</source>
        <translation>Utendørsmetode</translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Utendørsarbeid</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Utendørs</translation>
    </message>
    <message>
        <source>Outside (not between)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>Over:</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERIOD 1 - Assign Selected Freqs. to "Period 1"</source>
        <translation>PERIODE 1 - Tildel valgte frekv. til "Periode 1"</translation>
    </message>
    <message>
        <source>PERIOD 2 - Assign Selected Freqs. to "Period 2"</source>
        <translation>PERIODE 2 - Tildel valgte frekv. til "Periode 2"</translation>
    </message>
    <message>
        <source>PERIOD 3 - Assign Selected Freqs. to "Period 3"</source>
        <translation>PERIODE 3 - Tildel valgte frekv. til "Periode 3"</translation>
    </message>
    <message>
        <source>Pane(L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation>Parametertekster og standardverdier</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametere</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Omkrets</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periode %1</translation>
    </message>
    <message>
        <source>Period %1 alternative program id</source>
        <translation>Periode %1 alternativ program-id</translation>
    </message>
    <message>
        <source>Period %1 name</source>
        <translation>Navn på periode %1</translation>
    </message>
    <message>
        <source>Period %1 program Code</source>
        <translation>Periode %1 programkode</translation>
    </message>
    <message>
        <source>Period %1 program id</source>
        <translation>Periode %1 program-id</translation>
    </message>
    <message>
        <source>Period - days</source>
        <translation>Periode - dager</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Periode 1</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation>Programmer, periode 1</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periode 2</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation>Programmer, periode 2</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Periode 3</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation>Programmer, periode 3</translation>
    </message>
    <message>
        <source>Period Profile</source>
        <translation>Periodeprofil</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period definition</source>
        <translation>Periodedefinisjon</translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period length</source>
        <translation>Periodelengde</translation>
    </message>
    <message>
        <source>Period profiles</source>
        <translation>Periodeprofiler</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic</source>
        <translation>Periodisk</translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Periodisk 1</translation>
    </message>
    <message>
        <source>Periodic 1, Method %1</source>
        <translation>Periodisk 1, metode %1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodisk 2</translation>
    </message>
    <message>
        <source>Periodic 2, Method %1</source>
        <translation>Periodisk 2, metode %1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 1</source>
        <translation>Periodisk rengjøring 1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 2</source>
        <translation>Periodisk rengjøring 2</translation>
    </message>
    <message>
        <source>Periodic Method %1</source>
        <translation>Periodisk metode %1</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning rounds per year</source>
        <translation>Periodiske runder og hovedrengjøringsrunder per år</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning work</source>
        <translation>Periodisk arbeid og hovedrengjøring</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic/Spring Cleaning</source>
        <translation>Periodisk/hovedrengjøring</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation>Periodisk/hovedrengjøring</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Perioder</translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation>Personer (f.eks. elever, arbeidsplasser)</translation>
    </message>
    <message>
        <source>Pgm P1</source>
        <translation>Pgm P1</translation>
    </message>
    <message>
        <source>Pgm P2</source>
        <translation>Pgm P2</translation>
    </message>
    <message>
        <source>Pgm P3</source>
        <translation>Pgm P3</translation>
    </message>
    <message>
        <source>Pgm.</source>
        <translation>Pgm.</translation>
    </message>
    <message>
        <source>Pgm. &amp;&amp; Freq.</source>
        <translation>Pgm. &amp;&amp; frekv.</translation>
    </message>
    <message>
        <source>Pgm. 1</source>
        <translation>Pgm. 1</translation>
    </message>
    <message>
        <source>Pgm. 2</source>
        <translation>Pgm. 2</translation>
    </message>
    <message>
        <source>Pgm. 3</source>
        <translation>Pgm. 3</translation>
    </message>
    <message>
        <source>Pgm. codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation>Fysiske egenskaper</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plantype %1</source>
        <translation>Plantype %1</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait, while loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Vent litt...</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Trykk Ctrl+%1 for å aktivere eller deaktivere objektet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Basis set</source>
        <translation>Forhåndsvis basissett</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primær</translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Skriv ut ...</translation>
    </message>
    <message>
        <source>Print Basis set</source>
        <translation>Skriv ut basissett</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>For&amp;håndsvis ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production, area/hour</source>
        <translation>Produksjon, areal/time</translation>
    </message>
    <message>
        <source>Production, area/hour (average daily)</source>
        <translation>Produksjon, areal/time (gjennomsnitt per dag)</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Program Info</source>
        <translation>Programinfo</translation>
    </message>
    <message>
        <source>Program code, period %1</source>
        <translation>Programkode, periode %1</translation>
    </message>
    <message>
        <source>Program text, period %1</source>
        <translation>Programtekst, periode %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programcode Description</source>
        <translation>Programkodebeskrivelse</translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation>Programkodebeskrivelser</translation>
    </message>
    <message>
        <source>Programcode info</source>
        <translation>Programkodeinfo</translation>
    </message>
    <message>
        <source>Programcode texts, Period %1</source>
        <translation>Programkodetekster, periode %1</translation>
    </message>
    <message>
        <source>Programcodes, Period %1</source>
        <translation>Programkoder, periode %1</translation>
    </message>
    <message>
        <source>Programs, Period %1</source>
        <translation>Programmer, periode %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fremdrift</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qual.</source>
        <translation>Kval.</translation>
    </message>
    <message>
        <source>Qual.profile</source>
        <translation>Kval.profil</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation>Kvalitetsprofilkobling</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Kvalitetsinspeksjon</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>Quality profile connection</source>
        <translation>Kvalitetsprofilkobling</translation>
    </message>
    <message>
        <source>Quality profile id</source>
        <translation>Kvalitetsprofil-id</translation>
    </message>
    <message>
        <source>Qualityprofiles</source>
        <translation>Kvalitetsprofiler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation>OMVENDT - aksept ligger utenfor valgt område</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Område</translation>
    </message>
    <message>
        <source>Read To File</source>
        <translation>Les til fil</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Beregn på nytt</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in all basissets.</source>
        <translation>Beregn alle basismodeller i alle basissett på nytt.</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in basisset.</source>
        <translation>Beregn alle basismodeller i basissettet på nytt.</translation>
    </message>
    <message>
        <source>Recalculate the selected basismodels.</source>
        <translation>Beregn de valgte basismodellene på nytt.</translation>
    </message>
    <message>
        <source>Recalculating</source>
        <translation>Beregner på nytt</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Fremdrift for ny beregning</translation>
    </message>
    <message>
        <source>Recall Basis Model Info</source>
        <translation>Hent basismodellinfo</translation>
    </message>
    <message>
        <source>Recall Floor Methods</source>
        <translation>Hent gulvmetoder</translation>
    </message>
    <message>
        <source>Recall Service Profile Info</source>
        <translation>Hent serviceprofilinfo</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall following informations</source>
        <translation>Hent følgende opplysninger</translation>
    </message>
    <message>
        <source>Recall will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Hentingen vil påvirke alle kunderelaterte nivåer!&#13;
Er det riktig?</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referanse</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regarding</source>
        <translation>Gjelder</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Avvis</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation>Avvis rom</translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation>Avvisningsområde</translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation>Avvisningsbetingelser:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Object Duplicates From Selected BasisModel(s)</source>
        <translation>Fjern objektduplikater fra valgte basismodell(er)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message>
        <source>Replace Object(s) Type Relation(s)</source>
        <translation>Erstatt objekters typerelasjoner</translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation>Kravdefinisjon</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Tilbakestilling</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation>Risikopunkter</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Romgruppe</translation>
    </message>
    <message>
        <source>Room Grp.</source>
        <translation>Romgr.</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect "all"</source>
        <translation>Velg "&amp;alle"</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect all</source>
        <translation>Velg &amp;alle</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation>Prøvetaking</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lørdag</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation>Lagre kategoriopplysninger.</translation>
    </message>
    <message>
        <source>Save object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save search profile,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation>Lagre opplysninger om tilleggstid.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to quick ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Sekundær</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Merk alt</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>Velg &amp;ingen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation>Velg basismodell(er)</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation>Velg enkeltvis</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Velg alle</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation>Velg avkrysningene som kreves for aksept:</translation>
    </message>
    <message>
        <source>Select the rejection point:</source>
        <translation>Velg avvisningspunktet:</translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation>Velg avvisningsverdiene for avkrysning(er):</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation>Valgte og over i listen</translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation>Valgte og under i listen</translation>
    </message>
    <message>
        <source>Selected conversion points</source>
        <translation>Valgte konverteringspunkter</translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Valg</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation>Valgpunkter</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serv.profile</source>
        <translation>Serv.profil</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation>Valg av serviceprofil</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Servicenivå</translation>
    </message>
    <message>
        <source>Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>Service profile id</source>
        <translation>Serviceprofil-id</translation>
    </message>
    <message>
        <source>Serviceprofiles</source>
        <translation>Serviceprofiler</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Sett</translation>
    </message>
    <message>
        <source>Set Additional Requirements Connection For Selected Basismodel(s)</source>
        <translation>Angi kobling til tilleggskrav for valgte basismodell(er)</translation>
    </message>
    <message>
        <source>Set Holidays To Zero</source>
        <translation>Sett helligdager til null</translation>
    </message>
    <message>
        <source>Set Hygienic Room Type For Selected Basismodel(s)</source>
        <translation>Angi hygienisk romtype for valgte basismodell(er)</translation>
    </message>
    <message>
        <source>Set NIR (Primary) Profile For Selected Basismodel(s)</source>
        <translation>Angi NIR-profil (primær) for valgte basismodell(er)</translation>
    </message>
    <message>
        <source>Set NIR (Secondary) Profile For Selected Basismodel(s)</source>
        <translation>Angi NIR-profil (sekundær) for valgte basismodell(er)</translation>
    </message>
    <message>
        <source>Set NIR (Tertiary) Profile For Selected Basismodel(s)</source>
        <translation>Angi NIR-profil (tertiær) for valgte basismodell(er)</translation>
    </message>
    <message>
        <source>Set Room Group For Selected Basismodel(s)</source>
        <translation>Angi romgruppe for valgte basismodell(er)</translation>
    </message>
    <message>
        <source>Set info to the following plantype(s)</source>
        <translation>Angi info for følgende plantype(r)</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Angi navn</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Kortnavn</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation>Kortnavn/kolonnenavn</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show...</source>
        <translation>Vis...</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation>Enkle beregningsdata, minutter</translation>
    </message>
    <message>
        <source>Simple-based data representation.</source>
        <translation>Enkel datavisning.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small panes</source>
        <translation>Små ruter</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special options?</source>
        <translation>Spesielle valg?</translation>
    </message>
    <message>
        <source>Specials</source>
        <translation>Spesielle</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Oppdeling</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>Spring Clean</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>Spring Cleaning Method %1</source>
        <translation>Hovedrengjøringsmetode %1</translation>
    </message>
    <message>
        <source>Spring Cleaning, Method %1</source>
        <translation>Hovedrengjøring, metode %1</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>Standard - 5</source>
        <translation>Standard - 5</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start recalculation</source>
        <translation>Start ny beregning</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation>Starter ny beregning av basismodeller.</translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recalculation</source>
        <translation>Stopp ny beregning</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation>Trekk fra rommets areal ved beregning av gulvtid.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Søndag</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbeidsleder</translation>
    </message>
    <message>
        <source>Supp. Time</source>
        <translation>Tilleggstid</translation>
    </message>
    <message>
        <source>Supp. time</source>
        <translation>Tilleggstid</translation>
    </message>
    <message>
        <source>SuppTime</source>
        <translation>Tilleggstid</translation>
    </message>
    <message>
        <source>Suppl.</source>
        <translation>Tillegg</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Tilleggstid</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Tilleggstid</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation>Tilleggstidssett</translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Tilleggstid</translation>
    </message>
    <message>
        <source>Supplementary time method</source>
        <translation>Tilleggstidsmetode</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation>Overflatesmuss</translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System relation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.P1</source>
        <translation>T.P1</translation>
    </message>
    <message>
        <source>T.P1t</source>
        <translation>T.P1t</translation>
    </message>
    <message>
        <source>T.P2</source>
        <translation>T.P2</translation>
    </message>
    <message>
        <source>T.P2t</source>
        <translation>T.P2t</translation>
    </message>
    <message>
        <source>T.P3</source>
        <translation>T.P3</translation>
    </message>
    <message>
        <source>T.P3t</source>
        <translation>T.P3t</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Teknisk</translation>
    </message>
    <message>
        <source>Temp basismodel</source>
        <translation>Midlertidig basismodell</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tertiary</source>
        <translation>Tertiær</translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion file "%1" cannot be read.</source>
        <translation>Konverteringsfilen "%1" kan ikke leses.</translation>
    </message>
    <message>
        <source>The conversion file "%1" converts nothing.</source>
        <translation>Konverteringsfilen "%1" konverterer ingenting.</translation>
    </message>
    <message>
        <source>The conversion file renames the %1 "%2" to "%3", which does not exist.</source>
        <translation>Konverteringsfilen gir "%2" (%1) nytt navn "%3", som ikke finnes.</translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level "%1 %2" refers to the %3 "%4", which does not exist.&#13;
Delete the connection?</source>
        <translation>Nivået "%1 %2" viser til noe som ikke finnes (%3 "%4").&#13;
Slette koblingen?</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then inspecting a room, using Tulm Quality Inspection,&#13;
and entering the additional requirements list and&#13;
even thou this requirement isn't entered, when leaving the room,&#13;
and in Tulm going back to the room list,&#13;
this additional requirement is filled out with the default value.</source>
        <translation>Når et rom inspiseres med Tulm kvalitetsinspeksjon&#13;
og listen over tilleggskrav åpnes,&#13;
fylles dette tilleggskravet ut med standardverdien når rommet forlates&#13;
og man i Tulm går tilbake til romlisten,&#13;
selv om kravet ikke er registrert.</translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There seams to be some trouble with the "Calendar Profile File".&#13;
&#13;
Please check settings in System &amp; Database Options.</source>
        <translation>Det ser ut til å være problemer med "kalenderprofilfilen".&#13;
&#13;
Kontroller innstillingene under System- &amp; databaseinnstillinger.</translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>Grundig</translation>
    </message>
    <message>
        <source>Thorough 1</source>
        <translation>Grundig 1</translation>
    </message>
    <message>
        <source>Thorough 2</source>
        <translation>Grundig 2</translation>
    </message>
    <message>
        <source>Thorough Method</source>
        <translation>Grundig metode</translation>
    </message>
    <message>
        <source>Thorough met.</source>
        <translation>Grundig met.</translation>
    </message>
    <message>
        <source>Thorough method 1</source>
        <translation>Grundig metode 1</translation>
    </message>
    <message>
        <source>Thorough method 2</source>
        <translation>Grundig metode 2</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Grundig</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tid %1</translation>
    </message>
    <message>
        <source>Time 1</source>
        <translation>Tid 1</translation>
    </message>
    <message>
        <source>Time 2</source>
        <translation>Tid 2</translation>
    </message>
    <message>
        <source>Time 3</source>
        <translation>Tid 3</translation>
    </message>
    <message>
        <source>Time 4</source>
        <translation>Tid 4</translation>
    </message>
    <message>
        <source>Time 5</source>
        <translation>Tid 5</translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation>Tidstabell</translation>
    </message>
    <message>
        <source>Time details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation>Tid/runde</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Tid/år</translation>
    </message>
    <message>
        <source>Timeset</source>
        <translation>Tidssett</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation>Til basismodell:</translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To plantype(s)</source>
        <translation>Til plantype(r)</translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Total Area</source>
        <translation>Samlet areal</translation>
    </message>
    <message>
        <source>Total Rooms</source>
        <translation>Rom totalt</translation>
    </message>
    <message>
        <source>Total days per year</source>
        <translation>Totalt antall dager per år</translation>
    </message>
    <message>
        <source>Total weeks per year</source>
        <translation>Totalt antall uker per år</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Trim 1</source>
        <translation>Trim 1</translation>
    </message>
    <message>
        <source>Trim 2</source>
        <translation>Trim 2</translation>
    </message>
    <message>
        <source>Trim Method</source>
        <translation>Trimmetode</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim met.</source>
        <translation>Trim met.</translation>
    </message>
    <message>
        <source>Trim method 1</source>
        <translation>Trimmetode 1</translation>
    </message>
    <message>
        <source>Trim method 2</source>
        <translation>Trimmetode 2</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trimrunder</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tirsdag</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under:</source>
        <translation>Under:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Enhetsbasert</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Fjern alle valg</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation>Bruk denne som standardmetode for objektet.</translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used Objectsets</source>
        <translation>Brukte objektsett</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Valider og rett programkoder.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation>VP-frekvenser</translation>
    </message>
    <message>
        <source>WP Parameters</source>
        <translation>VP-parametere</translation>
    </message>
    <message>
        <source>WS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WS+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wal.1</source>
        <translation>Vegg.1</translation>
    </message>
    <message>
        <source>Wal.2</source>
        <translation>Vegg.2</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Vegg</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation>Veggsett</translation>
    </message>
    <message>
        <source>Wall method</source>
        <translation>Veggmetode</translation>
    </message>
    <message>
        <source>Wall types &amp; methods, including wall based inventory</source>
        <translation>Veggtyper &amp; metoder, inkludert veggbasert inventar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation>Advarselsstatus</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation>Avfall/støv/flekker</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Uke</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ukentlig</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Uker/år</translation>
    </message>
    <message>
        <source>Which period(s) the instruction relates to:</source>
        <translation>Hvilke perioder instruksen gjelder:</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation>Hvilke tidsdata skal tas med i basismodellens beregnede tid</translation>
    </message>
    <message>
        <source>Which worktype(s) the instruction relates to:</source>
        <translation>Hvilke arbeidstyper instruksen gjelder:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Vind.</translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Vindu</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation>Vindussett</translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Vindusvask</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation>Data og parametere for vindusvask</translation>
    </message>
    <message>
        <source>Window element types &amp; methods</source>
        <translation>Vindustyper &amp; metoder</translation>
    </message>
    <message>
        <source>Window method</source>
        <translation>Vindusmetode</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Vinduer</translation>
    </message>
    <message>
        <source>Windows Related Data</source>
        <translation>Vindusrelaterte data</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Arbeidstype</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Arbeidsdager</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Arbeidsareal</translation>
    </message>
    <message>
        <source>Working months per year</source>
        <translation>Arbeidsmåneder per år</translation>
    </message>
    <message>
        <source>Working weeks per year</source>
        <translation>Arbeidsuker per år</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation>Arbeidstype</translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected some special options !&#13;
Are you sure that you want these drawing related units (area or circumference) to be taken from the basismodel ?</source>
        <translation>Du har valgt noen spesielle valg!&#13;
Er du sikker på at disse tegningsrelaterte enhetene (areal eller omkrets) skal hentes fra basismodellen?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Du har valgt å validere og rette programkoder.&#13;
Det betyr at alle basismodeller med en "feil" (for høy) programkode&#13;
endres til en gyldig og IKKE kan settes tilbake til den opprinnelige.&#13;
&#13;
Vil du likevel fortsette?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[B]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Inactive]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.</source>
        <translation>[Venstreklikk] for å se filen i filutforskeren.</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation>[Venstreklikk] for å se filen i filutforskeren.&#13;
[Høyreklikk] for å åpne filen.</translation>
    </message>
    <message>
        <source>[Locked]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[None]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per1: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_CalName_AUT</source>
        <translation>Østerrike</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>Belgia</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Danmark</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Spania</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Færøyene</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>Frankrike</translation>
    </message>
    <message>
        <source>_CalName_GRD</source>
        <translation>Tyskland</translation>
    </message>
    <message>
        <source>_CalName_GRL</source>
        <translation>Grønland</translation>
    </message>
    <message>
        <source>_CalName_IRL</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>_CalName_ISL</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>_CalName_ITL</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Nederland</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Norge</translation>
    </message>
    <message>
        <source>_CalName_NRL</source>
        <translation>Nord-Irland</translation>
    </message>
    <message>
        <source>_CalName_POL</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>_CalName_SCH</source>
        <translation>Sveits</translation>
    </message>
    <message>
        <source>_CalName_SKO</source>
        <translation>Skottland</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Sverige</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>England og Wales</translation>
    </message>
    <message>
        <source>_CharDay_Friday</source>
        <translation>F</translation>
    </message>
    <message>
        <source>_CharDay_Monday</source>
        <translation>M</translation>
    </message>
    <message>
        <source>_CharDay_Saturday</source>
        <translation>L</translation>
    </message>
    <message>
        <source>_CharDay_Sunday</source>
        <translation>S</translation>
    </message>
    <message>
        <source>_CharDay_Thursday</source>
        <translation>T</translation>
    </message>
    <message>
        <source>_CharDay_Tuesday</source>
        <translation>T</translation>
    </message>
    <message>
        <source>_CharDay_Wednesday</source>
        <translation>O</translation>
    </message>
    <message>
        <source>_Char_Calculation_Area</source>
        <translation>A</translation>
    </message>
    <message>
        <source>_Char_Calculation_Object</source>
        <translation>O</translation>
    </message>
    <message>
        <source>_Char_Calculation_Simple</source>
        <translation>E</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Average</source>
        <translation>Snitt</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Friday</source>
        <translation>fre</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Monday</source>
        <translation>man</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>lør</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>søn</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>tor</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>tir</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Wednesday</source>
        <translation>ons</translation>
    </message>
    <message>
        <source>_DayShort_Friday</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>_DayShort_Monday</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Lø</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>Sø</translation>
    </message>
    <message>
        <source>_DayShort_Thursday</source>
        <translation>To</translation>
    </message>
    <message>
        <source>_DayShort_Tuesday</source>
        <translation>Ti</translation>
    </message>
    <message>
        <source>_DayShort_Wednesday</source>
        <translation>On</translation>
    </message>
    <message>
        <source>_FreqSymbole_Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>_FreqSymbole_Every14thDay</source>
        <translation>Hver 14. dag</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Lett</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Mellomrengjøring (periodisk 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Ettersynsrengjøring (periodisk 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>Grundig (tung)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Ukentlig</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 dager</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Lett</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Måned</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Mellom</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Ettersyn</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>Grundig</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Uke</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>År</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>_ObjShort_Flo</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>_ObjShort_Inv</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>_ObjShort_Out</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Tillegg</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Vegg</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Vind.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halvårlig (2 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Hver fjerde måned (3 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Kvartalsvis (4 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Annenhver måned (6 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Annenhver dag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Annen periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Tredje periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Fjerde periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Alt lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventar lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Blandet: inventar lett, gulv grundig</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Gulv lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Gulv grundig</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ujevnt: inventar grundig, gulv lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventar grundig</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Alt grundig</translation>
    </message>
    <message>
        <source>_STD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_ShortID_14thday</source>
        <translation>14d</translation>
    </message>
    <message>
        <source>_ShortID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_ShortID_Light</source>
        <translation>Let</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Md</translation>
    </message>
    <message>
        <source>_ShortID_Period</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>_ShortID_Periodic1</source>
        <translation>Mel</translation>
    </message>
    <message>
        <source>_ShortID_Periodic2</source>
        <translation>Ett</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>Hov</translation>
    </message>
    <message>
        <source>_ShortID_Thorough</source>
        <translation>Grd</translation>
    </message>
    <message>
        <source>_ShortID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_ShortID_Weekly</source>
        <translation>Uk</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>År</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Gulv: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventar: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Annenhver dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Annethvert år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Annenhver måned</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Annenhver uke</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Hver fjerde måned</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Hver fjerde uke</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Hvert fjerde år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Kvartalsvis</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Hvert femte år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>To ganger daglig</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>To ganger i måneden</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>To ganger i uken</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>To ganger i året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Tre ganger i året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Hver tredje dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Hvert tredje år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Hver sjette uke</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Hver tredje uke</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm</source>
        <translation>(tt:)mm</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm:ss</source>
        <translation>(tt:)mm:ss</translation>
    </message>
    <message>
        <source>_TimeFormat_Cmin</source>
        <translation>cmin</translation>
    </message>
    <message>
        <source>_TimeFormat_FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>_TimeFormat_Hrs</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>_TimeFormat_min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>_TimeFormat_min/sec</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>_TimeFormat_min/sec_wo_sec</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>_WTShort_All types</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>_WTShort_Cleaning</source>
        <translation>Rengj</translation>
    </message>
    <message>
        <source>_WTShort_Inspection</source>
        <translation>Insp</translation>
    </message>
    <message>
        <source>_WTShort_Machine</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type1</source>
        <translation>Annet 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Annet 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Annet 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>_WTShort_Quality inspection</source>
        <translation>Kval</translation>
    </message>
    <message>
        <source>_WTShort_Service</source>
        <translation>Serv</translation>
    </message>
    <message>
        <source>_WTShort_Technical</source>
        <translation>Tekn</translation>
    </message>
    <message>
        <source>_WTShort_Window cleaning</source>
        <translation>Vindu</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Aktiv/inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Areal, aktiv</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Areal, inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Areal, produksjon snitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Areal, produksjon snitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Areal, produksjon snitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Areal, produksjon, gjennomsnitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Areal, produksjon, gjennomsnitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Areal, produksjon, gjennomsnitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Areal, produksjon, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Areal, produksjon, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Areal, produksjon, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Areal, produksjon, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Areal, produksjon, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Areal, produksjon, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Areal, arbeidsareal, gjennomsnitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Areal, arbeidsareal, gjennomsnitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Areal, arbeidsareal, gjennomsnitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Areal, arbeidsareal, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Areal, arbeidsareal, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Areal, arbeidsareal, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Areal, arbeid snitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Areal, arbeid snitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Areal, arbeid snitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Areal, arbeid, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Areal, arbeid, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Areal, arbeid, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Areal, brutto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Areal, forskjell</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Areal, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Areal, netto totalt</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Basissett</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Bygningsetasje-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Bygningsetasje-ID og navn</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Bygningsetasje-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Bygningsetasjenavn</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Bygningsetasjenummer</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>Bygnings-ID</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>Bygnings-ID og navn</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>Bygnings-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Bygningsnavn</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Bygningsnummer</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Ber. kostnader, kunderelatert</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Ber. kostnader, avdelingsrelatert</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Ber. kostnader, objekt- og metoderelatert</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Ber. kostnader, arbeidsplanrelatert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Ber. tid, arealbasert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Ber. tid, daglig frekvens i periode 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Ber. tid, daglig frekvens i periode 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Ber. tid, daglig frekvens i periode 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Ber. tid, inkl. periodisk 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Ber. tid, inkl. periodisk 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Ber. tid, inkl. hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Ber. tid, objektbasert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Ber. tid, enkel</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Ber. tid, trimbasert</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Kapittelidentifikasjon</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Omkrets</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Kostnad, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Kostnad, periode 1, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Kostnad, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Kostnad, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Kostnad, periode 2, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Kostnad, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Kostnad, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Kostnad, periode 3, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Kostnad, periode 3, trim</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Kostnad, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Kostnad, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Kostnad, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>Kundegruppe-ID</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>Kundegruppe-ID og navn</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Kundegruppenavn</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Kundegruppenummer</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>Kunde-ID</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>Kunde-ID og navn</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>Kunde-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Kundenavn</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Databasenavn</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Databasesti og -navn</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Avdeling, Type A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Avd. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Avdeling, Type B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Avd. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Avdeling, Type C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Avd. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Avdeling, Type D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Avd. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Avdeling, Type E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Avd. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Avdeling, Type F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Avd. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Avdeling, Type G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Avd. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Avdeling, Type H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Avd. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Avdeling, Type I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Avd. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Avdeling, Type J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Avd. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>Tegningsstatus</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Eksterne tegninger</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Faktor, tak</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Faktor, gulv</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Faktor, inventar</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Faktor, utendørsarbeid</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Faktor, tilleggstid</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Faktor, vegg</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Faktor, vindu</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Gulvmetode, normal, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Gulvmetode, normal, metode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Gulvmetode, normal, metode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Gulvmetode, normal, metode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Gulvmetode, normal, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Gulvmetode, normal, metode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Gulvmetode, normal, metode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Gulvmetode, normal, metode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Gulvmetode, periodisk 1, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Gulvmetode, periodisk 1, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Gulvmetode, periodisk 2, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Gulvmetode, periodisk 2, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Gulvmetode, hovedrengjøring, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Gulvmetode, hovedrengjøring, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Gulvmetode, grundig, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Gulvmetode, grundig, metode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Gulvmetode, grundig, metode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Gulvmetode, grundig, metode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Gulvmetode, grundig, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Gulvmetode, grundig, metode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Gulvmetode, grundig, metode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Gulvmetode, grundig, metode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Gulvmetode, trim, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Gulvmetode, trim, metode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Gulvmetode, trim, metode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Gulvmetode, trim, metode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Gulvmetode, trim, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Gulvmetode, trim, metode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Gulvmetode, trim, metode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Gulvmetode, trim, metode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Gulvtype</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Fritekst</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Frekvensprofil, tak</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Frekvensprofil, gulv</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Frekvensprofil, inventar</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Frekvensprofil, utendørsarbeid</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frekvensprofil, tilleggstid</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frekvensprofil, vegg</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frekvensprofil, vindu</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Møbleringsnivå</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Grupper A, periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Grupper A, periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Grupper A, periode 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Grupper B, periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Grupper B, periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Grupper B, periode 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Høyde</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygienenivå</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygienisk romtype</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>ISO-kode 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>ISO-kode 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>ISO-kode 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>ISO-kode 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>ISO-kode 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>ISO-kode 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>ISO-kode, hvilken som helst</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identifikasjon</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Antall bilder</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Bildereferanser</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Godkjente inspeksjoner</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Akseptprosent</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Antall inspeksjoner</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Uferdige inspeksjoner</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Avviste inspeksjoner</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspektør</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Nivåtype</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Nivågrafikk</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Nivåbilder</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Lås/lås opp</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Låsestatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-hygieneprofil</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-hygieneprofil, primær</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-hygieneprofil, sekundær</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-hygieneprofil, tertiær</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Kortnavn</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objekter på nivå</translation>
    </message>
    <message>
        <source>_list_Parameter, Persons</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source>_list_Parameter, type 1</source>
        <translation>Parameter 1</translation>
    </message>
    <message>
        <source>_list_Parameter, type 10</source>
        <translation>Parameter 10</translation>
    </message>
    <message>
        <source>_list_Parameter, type 11</source>
        <translation>Parameter 11</translation>
    </message>
    <message>
        <source>_list_Parameter, type 12</source>
        <translation>Parameter 12</translation>
    </message>
    <message>
        <source>_list_Parameter, type 13</source>
        <translation>Parameter 13</translation>
    </message>
    <message>
        <source>_list_Parameter, type 14</source>
        <translation>Parameter 14</translation>
    </message>
    <message>
        <source>_list_Parameter, type 15</source>
        <translation>Parameter 15</translation>
    </message>
    <message>
        <source>_list_Parameter, type 16</source>
        <translation>Parameter 16</translation>
    </message>
    <message>
        <source>_list_Parameter, type 17</source>
        <translation>Parameter 17</translation>
    </message>
    <message>
        <source>_list_Parameter, type 18</source>
        <translation>Parameter 18</translation>
    </message>
    <message>
        <source>_list_Parameter, type 19</source>
        <translation>Parameter 19</translation>
    </message>
    <message>
        <source>_list_Parameter, type 2</source>
        <translation>Parameter 2</translation>
    </message>
    <message>
        <source>_list_Parameter, type 20</source>
        <translation>Parameter 20</translation>
    </message>
    <message>
        <source>_list_Parameter, type 3</source>
        <translation>Parameter 3</translation>
    </message>
    <message>
        <source>_list_Parameter, type 4</source>
        <translation>Parameter 4</translation>
    </message>
    <message>
        <source>_list_Parameter, type 5</source>
        <translation>Parameter 5</translation>
    </message>
    <message>
        <source>_list_Parameter, type 6</source>
        <translation>Parameter 6</translation>
    </message>
    <message>
        <source>_list_Parameter, type 7</source>
        <translation>Parameter 7</translation>
    </message>
    <message>
        <source>_list_Parameter, type 8</source>
        <translation>Parameter 8</translation>
    </message>
    <message>
        <source>_list_Parameter, type 9</source>
        <translation>Parameter 9</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 1</source>
        <translation>Parameter 1, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 10</source>
        <translation>Parameter 10, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 11</source>
        <translation>Parameter 11, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 12</source>
        <translation>Parameter 12, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 13</source>
        <translation>Parameter 13, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 14</source>
        <translation>Parameter 14, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 15</source>
        <translation>Parameter 15, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 16</source>
        <translation>Parameter 16, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 17</source>
        <translation>Parameter 17, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 18</source>
        <translation>Parameter 18, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 19</source>
        <translation>Parameter 19, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 2</source>
        <translation>Parameter 2, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 20</source>
        <translation>Parameter 20, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 3</source>
        <translation>Parameter 3, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 4</source>
        <translation>Parameter 4, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 5</source>
        <translation>Parameter 5, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 6</source>
        <translation>Parameter 6, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 7</source>
        <translation>Parameter 7, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 8</source>
        <translation>Parameter 8, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 9</source>
        <translation>Parameter 9, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 1</source>
        <translation>Alt. programkode, periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Alt. programkode, periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Alt. programkode, periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Programkode, periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Programkode, periode 1, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Programkode, periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Programkode, periode 2, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Programkode, periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Programkode, periode 3, tekst</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Romgruppe</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Arbeidsleder</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Arbeidsledere, periode 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Arbeidsledere, periode 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Arbeidsledere, periode 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Primært team, periode 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Primært team, periode 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Primært team, periode 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Primært team, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Primært team, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Primært team, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Team, periode 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Team, periode 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Team, periode 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Tid, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Tid, periode 1, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Tid, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Tid, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Tid, periode 2, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Tid, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Tid, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Tid, periode 3, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Tid, periode 3, trim</translation>
    </message>
    <message>
        <source>_list_Time, periodic 1</source>
        <translation>Tid, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Time, periodic 2</source>
        <translation>Tid, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Time, spring cleaning</source>
        <translation>Tid, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Ikke tildelt arbeid, periode 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Ikke tildelt arbeid, periode 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Ikke tildelt arbeid, periode 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Unik ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>VP basismodell</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>VP antall</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>VP areal</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>VP omkrets</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>VP store ruter</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>VP lengde</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>VP normale ruter</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>VP parameter 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>VP parameter 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>VP parameter 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>VP parameter 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>VP parameter 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>VP parameter 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>VP parameter 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>VP parameter 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>VP parameter 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>VP parameter 1, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>VP parameter 2, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>VP parameter 3, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>VP parameter 4, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>VP parameter 5, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>VP parameter 6, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>VP parameter 7, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>VP parameter 8, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>VP parameter 9, tekst</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>VP små ruter</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>VP bredde</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Veggprosent</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Veggflate</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Vindusprosent</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Arbeidsstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primær arbeidsplan, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primær arbeidsplan, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primær arbeidsplan, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primær arbeidsplan, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primær arbeidsplan, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primær arbeidsplan, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primær arbeidsplan, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primær arbeidsplan, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primær arbeidsplan, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primær arbeidsplan, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primær arbeidsplan, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primær arbeidsplan, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primær arbeidsplan, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primær arbeidsplan, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primær arbeidsplan, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primær arbeidsplan, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primær arbeidsplan, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primær arbeidsplan, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primær arbeidsplan, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primær arbeidsplan, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primær arbeidsplan, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primær arbeidsplan, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primær arbeidsplan, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primær arbeidsplan, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primær arbeidsplan, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primær arbeidsplan, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primær arbeidsplan, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primær arbeidsplan, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primær arbeidsplan, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primær arbeidsplan, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primær arbeidsplan, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primær arbeidsplan, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primær arbeidsplan, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primær arbeidsplan, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primær arbeidsplan, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primær arbeidsplan, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primær arbeidsplan, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primær arbeidsplan, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primær arbeidsplan, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primær arbeidsplan, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primær arbeidsplan, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primær arbeidsplan, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primær arbeidsplan, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primær arbeidsplan, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primær arbeidsplan, per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Arbeidsplaner, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Arbeidsplaner, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Arbeidsplaner, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Arbeidsplaner, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Arbeidsplaner, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Arbeidsplaner, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Arbeidsplaner, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Arbeidsplaner, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Arbeidsplaner, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Arbeidsplaner, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Arbeidsplaner, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Arbeidsplaner, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Arbeidsplaner, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Arbeidsplaner, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Arbeidsplaner, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Arbeidsplaner, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Arbeidsplaner, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Arbeidsplaner, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Arbeidsplaner, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Arbeidsplaner, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Arbeidsplaner, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Arbeidsplaner, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Arbeidsplaner, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Arbeidsplaner, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Arbeidsplaner, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Arbeidsplaner, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Arbeidsplaner, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Arbeidsplaner, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Arbeidsplaner, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Arbeidsplaner, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Arbeidsplaner, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Arbeidsplaner, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Arbeidsplaner, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Arbeidsplaner, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Arbeidsplaner, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Arbeidsplaner, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Arbeidsplaner, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Arbeidsplaner, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Arbeidsplaner, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Arbeidsplaner, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Arbeidsplaner, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Arbeidsplaner, per. 3/PT4</translation>
    </message>
    <message>
        <source>alt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and expanding data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and its connected elements?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>basis model</source>
        <translation>basismodell</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>kostnader</translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation>kostnader per m²</translation>
    </message>
    <message>
        <source>days/period</source>
        <translation>dager/periode</translation>
    </message>
    <message>
        <source>days/year</source>
        <translation>dager/år</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>gulv</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>gulvtype</translation>
    </message>
    <message>
        <source>frequency profile</source>
        <translation>frekvensprofil</translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hygienic room type</source>
        <translation>hygienisk romtype</translation>
    </message>
    <message>
        <source>inventory</source>
        <translation>inventar</translation>
    </message>
    <message>
        <source>is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>marked object(s) to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation>min/m²</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>month</source>
        <translation>måned</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of this</source>
        <translation>herav</translation>
    </message>
    <message>
        <source>outdoor</source>
        <translation>utendørs</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>stk.</translation>
    </message>
    <message>
        <source>per %1</source>
        <translation>per %1</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>per år</translation>
    </message>
    <message>
        <source>periods/year</source>
        <translation>perioder/år</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>kvalitetsprofil</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>serviceprofil</translation>
    </message>
    <message>
        <source>suppl.time</source>
        <translation>tilleggstid</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>the quick search profile buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to either disc or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>walls</source>
        <translation>vegger</translation>
    </message>
    <message>
        <source>windows</source>
        <translation>vinduer</translation>
    </message>
</context>
</TS>
