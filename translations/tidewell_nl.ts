<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AccountForm</name>
    <message>
        <source>Enter the address of the server or calendar to sync with.</source>
        <translation>Voer het adres in van de server of agenda waarmee gesynchroniseerd moet worden.</translation>
    </message>
</context>
<context>
    <name>BackgroundImport</name>
    <message>
        <source>Reading %1 ...</source>
        <translation>%1 wordt gelezen ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version 1.50</source>
        <translation>Version 1.50</translation>
    </message>
</context>
<context>
    <name>CAccountDlg</name>
    <message>
        <source>Calendar Account</source>
        <translation>Agenda-account</translation>
    </message>
    <message>
        <source>Server or calendar &amp;URL:</source>
        <translation>&amp;URL van server of agenda:</translation>
    </message>
    <message>
        <source>https://dav.example.org/</source>
        <translation>https://dav.example.org/</translation>
    </message>
    <message>
        <source>U&amp;ser:</source>
        <translation>&amp;Gebruiker:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>Sync with this calendar</source>
        <translation>Met deze agenda synchroniseren</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Calendars found by Test</source>
        <translation>Bij de test gevonden agenda&apos;s</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The password comes from &quot;Password Command&quot; in the profile: leave the field empty.</source>
        <translation>Het wachtwoord komt uit ‘Password Command’ in het profiel: laat het veld leeg.</translation>
    </message>
    <message>
        <source>(stored in the keyring)</source>
        <translation>(bewaard in de sleutelbos)</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running: a password entered here cannot be kept.</source>
        <translation>Er draait geen sleutelbos (Secret Service): een hier ingevoerd wachtwoord kan niet worden bewaard.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running: Tidewell will ask for the password at each start, or set &quot;Password Command&quot; in the profile.</source>
        <translation>Er draait geen sleutelbos (Secret Service): Tidewell vraagt bij elke start om het wachtwoord, of stel ‘Password Command’ in het profiel in.</translation>
    </message>
    <message>
        <source>The password could not be kept in the keyring: %1</source>
        <translation>Het wachtwoord kon niet in de sleutelbos worden bewaard: %1</translation>
    </message>
    <message>
        <source>The password was not kept: there is no server address to keep it for.</source>
        <translation>Het wachtwoord is niet bewaard: er is geen serveradres om het bij te bewaren.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Bezig met testen...</translation>
    </message>
    <message>
        <source>The test was stopped.</source>
        <translation>De test is gestopt.</translation>
    </message>
    <message>
        <source>&amp;Calendars found by Test (ticked ones are synced):</source>
        <translation>&amp;Gevonden agenda&apos;s (aangevinkte worden gesynchroniseerd):</translation>
    </message>
    <message>
        <source>&amp;New items go to</source>
        <translation>&amp;Nieuwe items naar</translation>
    </message>
    <message>
        <source>New items go to</source>
        <translation>Nieuwe items naar</translation>
    </message>
</context>
<context>
    <name>CAddItemDlg</name>
    <message>
        <source>Add New Item</source>
        <translation>Nieuw item toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuut</translation>
    </message>
    <message>
        <source>00</source>
        <translation>00</translation>
    </message>
    <message>
        <source>05</source>
        <translation>05</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>01</source>
        <translation>01</translation>
    </message>
    <message>
        <source>02</source>
        <translation>02</translation>
    </message>
    <message>
        <source>03</source>
        <translation>03</translation>
    </message>
    <message>
        <source>04</source>
        <translation>04</translation>
    </message>
    <message>
        <source>06</source>
        <translation>06</translation>
    </message>
    <message>
        <source>07</source>
        <translation>07</translation>
    </message>
    <message>
        <source>08</source>
        <translation>08</translation>
    </message>
    <message>
        <source>09</source>
        <translation>09</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Geluidsbestand</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Hour :Minute</source>
        <translation>Uur :Minuut</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>PlaySound</source>
        <translation>Met geluid</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Details:</translation>
    </message>
    <message>
        <source>PathName</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Reeks:</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Elke week</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Elke maand</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Elk jaar</translation>
    </message>
    <message>
        <source>Wave Files(*.wav) (*.wav);;All Files(*.*) (*)</source>
        <translation>Wave-bestanden(*.wav) (*.wav);;Alle bestanden(*.*) (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no hour: type an hour from 0 to 23, or from 1 to 12 with am or pm.</source>
        <translation>‘%1’ is geen uur: typ een uur van 0 tot 23, of van 1 tot 12 met am of pm.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no minute: type a minute from 0 to 59.</source>
        <translation>‘%1’ is geen minuut: typ een minuut van 0 tot 59.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the minute twice: type the hour alone, or the whole time with the minute at 00.</source>
        <translation>‘%1’ geeft de minuut twee keer: typ alleen het uur, of de hele tijd met de minuut op 00.</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Item bewerken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>The item was not saved.</source>
        <translation>Het item is niet opgeslagen.</translation>
    </message>
    <message>
        <source>The item was not added.</source>
        <translation>Het item is niet toegevoegd.</translation>
    </message>
    <message>
        <source>It was shown, changed or removed meanwhile; Check Items lists it as it is now.</source>
        <translation>Het is intussen getoond, gewijzigd of verwijderd; Items bekijken toont het zoals het nu is.</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Elke werkdag</translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Elke 2 weken</translation>
    </message>
    <message>
        <source>Every month on the same weekday</source>
        <translation>Elke maand op dezelfde weekdag</translation>
    </message>
    <message>
        <source>Every month on the last day</source>
        <translation>Elke maand op de laatste dag</translation>
    </message>
</context>
<context>
    <name>CCalendarApp</name>
    <message>
        <source>I wil Remind You here as well as Sound You Have Set!</source>
        <translation>Ik herinner u hier, met het geluid dat u hebt ingesteld!</translation>
    </message>
</context>
<context>
    <name>CCalendarDlg</name>
    <message>
        <source>Calendar Account</source>
        <translation>Agenda-account</translation>
    </message>
    <message>
        <source>No keyring is running to keep the password.
Password of %1 at %2:</source>
        <translation>Er draait geen sleutelbos om het wachtwoord te bewaren.
Wachtwoord van %1 op %2:</translation>
    </message>
    <message>
        <source>Error loading bitmap</source>
        <translation>Fout bij het laden van de afbeelding</translation>
    </message>
    <message>
        <source>Today is %1</source>
        <translation>Vandaag is het %1</translation>
    </message>
</context>
<context>
    <name>CCheckItemsDlg</name>
    <message>
        <source>Check Items</source>
        <translation>Items bekijken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importeren...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Items of the day</source>
        <translation>Items van de dag</translation>
    </message>
    <message>
        <source>Select Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Select Date</source>
        <translation>Datum kiezen</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar-bestanden (*.ics);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bewerken...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete the reminder &quot;%1&quot; of %2 at %3?</source>
        <translation>De herinnering ‘%1’ van %2 om %3 verwijderen?</translation>
    </message>
    <message>
        <source>It does not come again: every repeat goes with it.</source>
        <translation>Ze komt niet meer terug: alle herhalingen gaan mee.</translation>
    </message>
    <message>
        <source>The reminder was shown, changed or removed meanwhile: it is listed as it is now.</source>
        <translation>De herinnering is intussen getoond, gewijzigd of verwijderd: ze staat in de lijst zoals ze nu is.</translation>
    </message>
</context>
<context>
    <name>CMissedDlg</name>
    <message>
        <source>Missed Reminders</source>
        <translation>Gemiste herinneringen</translation>
    </message>
    <message>
        <source>These reminders came while %1 was not running:</source>
        <translation>Deze herinneringen kwamen terwijl %1 niet draaide:</translation>
    </message>
    <message>
        <source>Missed reminders</source>
        <translation>Gemiste herinneringen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>while you were away</source>
        <translation>terwijl je weg was</translation>
    </message>
    <message>
        <source>while %1 was not running</source>
        <translation>terwijl %1 niet draaide</translation>
    </message>
    <message>
        <source>These reminders came %1:</source>
        <translation>Deze herinneringen kwamen %1:</translation>
    </message>
    <message>
        <source>The oldest %1 of %2 reminders that came %3:</source>
        <translation>De oudste %1 van %2 herinneringen die kwamen %3:</translation>
    </message>
</context>
<context>
    <name>CRemindDlg</name>
    <message>
        <source>It&apos;s time for me to ...</source>
        <translation>Het is tijd om ...</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Sluimeren</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuten</translation>
    </message>
</context>
<context>
    <name>CSettingDlg</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Font&amp;Color:</source>
        <translation>&amp;Tekstkleur:</translation>
    </message>
    <message>
        <source>Today&apos;s Color:</source>
        <translation>Vandaag:</translation>
    </message>
    <message>
        <source>&lt;&lt;...</source>
        <translation>&lt;&lt;...</translation>
    </message>
    <message>
        <source>Shut Down Computer</source>
        <translation>Computer uitschakelen</translation>
    </message>
    <message>
        <source>Shut-down time</source>
        <translation>Uitschakeltijd</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Met het bureaublad starten</translation>
    </message>
    <message>
        <source>Calendar &amp;Account...</source>
        <translation>&amp;Agenda-account...</translation>
    </message>
    <message>
        <source>Show reminders as desktop notifications</source>
        <translation>Herinneringen als bureaubladmeldingen</translation>
    </message>
</context>
<context>
    <name>CShutDownDlg</name>
    <message>
        <source>Shut Down Your Computer</source>
        <translation>Uw computer uitschakelen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Your Computer Will be Shut Down !</source>
        <translation>Uw computer wordt uitgeschakeld!</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop calendar with timed reminders. Everything else is in the menu of its tray icon.</source>
        <translation>Een bureaubladkalender met herinneringen op tijd. Al het andere staat in het menu van zijn pictogram in het systeemvak.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Toont deze hulp en stopt.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Toont de versie en stopt.</translation>
    </message>
    <message>
        <source>Adds the reminders of an iCalendar file to the calendar, prints what it did and ends.</source>
        <translation>Voegt de herinneringen van een iCalendar-bestand aan de kalender toe, meldt wat er gedaan is en stopt.</translation>
    </message>
    <message>
        <source>FILE.ics</source>
        <translation>BESTAND.ics</translation>
    </message>
    <message>
        <source>Writes every reminder to an iCalendar file, prints what it did and ends.</source>
        <translation>Schrijft alle herinneringen naar een iCalendar-bestand, meldt wat er gedaan is en stopt.</translation>
    </message>
    <message>
        <source>Syncs the reminders once with the calendar account set in the profile, prints what it did and ends.</source>
        <translation>Synchroniseert de herinneringen één keer met het agenda-account uit het profiel, meldt wat er gedaan is en stopt.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>Give one of --import, --export and --sync.</source>
        <translation>Geef maar één van --import, --export en --sync.</translation>
    </message>
    <message>
        <source>Give one file to import or export.</source>
        <translation>Geef één bestand om te importeren of exporteren.</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kleur:</translation>
    </message>
</context>
<context>
    <name>MonthFace</name>
    <message>
        <source>Sun</source>
        <translation>zo</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>za</translation>
    </message>
    <message>
        <source>Jan.,</source>
        <translation>jan.,</translation>
    </message>
    <message>
        <source>Feb.,</source>
        <translation>feb.,</translation>
    </message>
    <message>
        <source>Mar.,</source>
        <translation>mrt.,</translation>
    </message>
    <message>
        <source>Apr.,</source>
        <translation>apr.,</translation>
    </message>
    <message>
        <source>May,</source>
        <translation>mei,</translation>
    </message>
    <message>
        <source>Jun.,</source>
        <translation>jun.,</translation>
    </message>
    <message>
        <source>July,</source>
        <translation>jul.,</translation>
    </message>
    <message>
        <source>Aug.,</source>
        <translation>aug.,</translation>
    </message>
    <message>
        <source>Sept.,</source>
        <translation>sep.,</translation>
    </message>
    <message>
        <source>Oct.,</source>
        <translation>okt.,</translation>
    </message>
    <message>
        <source>Nov.,</source>
        <translation>nov.,</translation>
    </message>
    <message>
        <source>Dec.,</source>
        <translation>dec.,</translation>
    </message>
</context>
<context>
    <name>NotificationPresenter</name>
    <message>
        <source>Snooze</source>
        <translation>Sluimeren</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Negeren</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>Tidewell: no X11 display (platform &quot;%1&quot;): the calendar is an ordinary window, placed by the desktop rather than at the top right, and it keeps its full rectangle. Reminders and the tray icon work as usual.
</source>
        <translation>Tidewell: geen X11-beeldscherm (platform ‘%1’): de kalender is een gewoon venster, door het bureaublad geplaatst in plaats van rechtsboven, en houdt zijn volledige rechthoek. Herinneringen en het pictogram in het systeemvak werken zoals gewoonlijk.
</translation>
    </message>
</context>
<context>
    <name>PlatformText</name>
    <message>
        <source>The keyring (Secret Service) did not answer.</source>
        <translation>De sleutelbos (Secret Service) antwoordde niet.</translation>
    </message>
    <message>
        <source>The keyring holds no password for this account.</source>
        <translation>De sleutelbos bevat geen wachtwoord voor dit account.</translation>
    </message>
    <message>
        <source>Access to the keyring was refused.</source>
        <translation>Toegang tot de sleutelbos werd geweigerd.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running.</source>
        <translation>Er draait geen sleutelbos (Secret Service).</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>geen reden opgegeven</translation>
    </message>
    <message>
        <source>The keyring (Secret Service) failed: %1</source>
        <translation>De sleutelbos (Secret Service) faalde: %1</translation>
    </message>
    <message>
        <source>the program&apos;s own path is not known</source>
        <translation>het eigen pad van het programma is niet bekend</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character that a desktop entry cannot hold</source>
        <translation>het pad van het programma bevat een stuurteken dat een bureaubladitem niet kan bevatten</translation>
    </message>
    <message>
        <source>Could not write %1: %2. Tidewell will not start with the desktop.</source>
        <translation>Kon %1 niet schrijven: %2. Tidewell start niet met het bureaublad.</translation>
    </message>
    <message>
        <source>Could not remove %1: %2. Tidewell will still start with the desktop.</source>
        <translation>Kon %1 niet verwijderen: %2. Tidewell start nog steeds met het bureaublad.</translation>
    </message>
</context>
<context>
    <name>ReminderEngine</name>
    <message>
        <source>The reminders stay in the file; the check tries again in %1 seconds.</source>
        <translation>De herinneringen blijven in het bestand; de controle probeert het over %1 seconden opnieuw.</translation>
    </message>
    <message>
        <source>The reminder stays in the file and is not shown again while %1 runs.</source>
        <translation>De herinnering blijft in het bestand en wordt niet meer getoond zolang %1 draait.</translation>
    </message>
    <message>
        <source>The missed reminders stay in the file and are listed again at the next start.</source>
        <translation>De gemiste herinneringen blijven in het bestand en worden bij de volgende start opnieuw getoond.</translation>
    </message>
</context>
<context>
    <name>ReportList</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>WavePath</source>
        <translation>Geluidsbestand</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Herhaling</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Add &amp;New Items</source>
        <translation>&amp;Nieuwe items toevoegen</translation>
    </message>
    <message>
        <source>&amp;Check Items</source>
        <translation>Items &amp;bekijken</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Tidewell</source>
        <translation>Tidewell</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>%1 could not open %2: %3.</source>
        <translation>%1 kon %2 niet openen: %3.</translation>
    </message>
    <message>
        <source>%1 could not use %2: %3.</source>
        <translation>%1 kon %2 niet gebruiken: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the items of %2: %3.</source>
        <translation>%1 kon de items van %2 niet lezen: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the items of %4 from %2: %3.</source>
        <translation>%1 kon de items van %4 niet uit %2 lezen: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the repeating items of %2: %3.</source>
        <translation>%1 kon de herhalende items van %2 niet lezen: %3.</translation>
    </message>
    <message>
        <source>%1 could not store the item in %2: %3.</source>
        <translation>%1 kon het item niet in %2 opslaan: %3.</translation>
    </message>
    <message>
        <source>%1 could not change the item in %2: %3.</source>
        <translation>%1 kon het item in %2 niet wijzigen: %3.</translation>
    </message>
    <message>
        <source>%1 could not start a change of %2: %3.</source>
        <translation>%1 kon geen wijziging van %2 beginnen: %3.</translation>
    </message>
    <message>
        <source>%1 could not save the changes to %2: %3.</source>
        <translation>%1 kon de wijzigingen in %2 niet opslaan: %3.</translation>
    </message>
    <message>
        <source>%1 could not undo the changes to %2: %3.</source>
        <translation>%1 kon de wijzigingen in %2 niet ongedaan maken: %3.</translation>
    </message>
    <message>
        <source>%1 could not remove the reminder from %2: %3.</source>
        <translation>%1 kon de herinnering niet uit %2 verwijderen: %3.</translation>
    </message>
    <message>
        <source>The item was not stored.</source>
        <translation>Het item is niet opgeslagen.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>Het bestand is niet gewijzigd.</translation>
    </message>
    <message>
        <source>It stays in the file.</source>
        <translation>Ze blijft in het bestand.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not available (libqt6sql6-sqlite)</source>
        <translation>het SQLite-stuurprogramma van Qt is niet beschikbaar (libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver gives no SQLite handle</source>
        <translation>het SQLite-stuurprogramma van Qt geeft geen SQLite-handle</translation>
    </message>
    <message>
        <source>no item file is set</source>
        <translation>er is geen itembestand ingesteld</translation>
    </message>
    <message>
        <source>the item table is not open</source>
        <translation>de itemtabel is niet geopend</translation>
    </message>
    <message>
        <source>there is no current item</source>
        <translation>er is geen huidig item</translation>
    </message>
    <message>
        <source>the item store</source>
        <translation>de itemopslag</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Calendar sync is not set up: no &quot;Server URL&quot; or &quot;Calendar URL&quot; in [%1] of %2.</source>
        <translation>Agendasynchronisatie is niet ingesteld: geen ‘Server URL’ of ‘Calendar URL’ in [%1] van %2.</translation>
    </message>
    <message>
        <source>Calendar sync is off (&quot;Enabled&quot; in [%1] of %2 is not 1).</source>
        <translation>Agendasynchronisatie staat uit (‘Enabled’ in [%1] van %2 is niet 1).</translation>
    </message>
</context>
<context>
    <name>SyncText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Calendar sync: %1</source>
        <translation>Agendasynchronisatie: %1</translation>
    </message>
    <message>
        <source>Calendar sync: %1 received, %2 removed, %3 sent, %4 acknowledged.</source>
        <translation>Agendasynchronisatie: %1 ontvangen, %2 verwijderd, %3 verzonden, %4 bevestigd.</translation>
    </message>
    <message>
        <source>%1 is of another version</source>
        <translation>%1 is van een andere versie</translation>
    </message>
    <message>
        <source>its iCalendar module could not be loaded (%1)</source>
        <translation>de iCalendar-module kon niet worden geladen (%1)</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 is another server than the account&apos;s (%2): the password is not sent there.</source>
        <translation>%1 is een andere server dan die van het account (%2): het wachtwoord wordt daar niet heen gestuurd.</translation>
    </message>
    <message>
        <source>%1 sent the request round in redirects.</source>
        <translation>%1 stuurde het verzoek in een kring van doorverwijzingen.</translation>
    </message>
    <message>
        <source>%1 redirected to another kind of address (%2), which is not followed.</source>
        <translation>%1 verwees door naar een ander soort adres (%2), dat niet wordt gevolgd.</translation>
    </message>
    <message>
        <source>%1 redirected to %2, another server: the password is not sent there, so the redirect is not followed.</source>
        <translation>%1 verwees door naar %2, een andere server: het wachtwoord wordt daar niet heen gestuurd, dus de doorverwijzing wordt niet gevolgd.</translation>
    </message>
    <message>
        <source>%1 did not finish its answer within %2.</source>
        <translation>%1 maakte zijn antwoord niet binnen %2 af.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2, which is not read.</source>
        <translation>%1 stuurde een antwoord groter dan %2, dat niet wordt gelezen.</translation>
    </message>
    <message>
        <source>%1 did not answer in time (nothing came for %2).</source>
        <translation>%1 antwoordde niet op tijd (%2 lang kwam er niets).</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted.</source>
        <translation>Het certificaat van %1 wordt niet vertrouwd.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>%1 was not found (no such host, or no network).</source>
        <translation>%1 is niet gevonden (geen zulke host, of geen netwerk).</translation>
    </message>
    <message>
        <source>%1 is not reachable (the connection was refused).</source>
        <translation>%1 is niet bereikbaar (de verbinding werd geweigerd).</translation>
    </message>
    <message>
        <source>%1 is not reachable: %2</source>
        <translation>%1 is niet bereikbaar: %2</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>De synchronisatie is gestopt.</translation>
    </message>
    <message>
        <source>The answer of %1 was cut short: %2</source>
        <translation>Het antwoord van %1 werd afgebroken: %2</translation>
    </message>
    <message>
        <source>Wrong user name or password (%1 answered 401).</source>
        <translation>Verkeerde gebruikersnaam of verkeerd wachtwoord (%1 antwoordde 401).</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403).</source>
        <translation>%1 weigerde toegang tot %2 (403).</translation>
    </message>
    <message>
        <source>%1 has nothing at %2 (404).</source>
        <translation>%1 heeft niets op %2 (404).</translation>
    </message>
    <message>
        <source>%1 is not available for now (503); it asks to be tried again in %2.</source>
        <translation>%1 is voorlopig niet beschikbaar (503); het vraagt om het over %2 opnieuw te proberen.</translation>
    </message>
    <message>
        <source>%1 is not available for now (503).</source>
        <translation>%1 is voorlopig niet beschikbaar (503).</translation>
    </message>
    <message>
        <source>%1 had an error (%2).</source>
        <translation>%1 had een fout (%2).</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3.</source>
        <translation>%1 antwoordde %2 op %3.</translation>
    </message>
    <message>
        <source>the answer declares a document type, which a WebDAV answer has no use for</source>
        <translation>het antwoord declareert een documenttype, waar een WebDAV-antwoord niets aan heeft</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>het antwoord is geen WebDAV-multistatus</translation>
    </message>
    <message>
        <source>the answer lists more than %1 resources</source>
        <translation>het antwoord noemt meer dan %1 bronnen</translation>
    </message>
    <message>
        <source>%1 did not list the calendar&apos;s events: %2.</source>
        <translation>%1 gaf de gebeurtenissen van de agenda niet: %2.</translation>
    </message>
    <message>
        <source>%1 did not list the calendar&apos;s events.</source>
        <translation>%1 gaf de gebeurtenissen van de agenda niet.</translation>
    </message>
    <message>
        <source>%1 did not send the calendar&apos;s events: %2.</source>
        <translation>%1 stuurde de gebeurtenissen van de agenda niet: %2.</translation>
    </message>
    <message>
        <source>%1 did not send the calendar&apos;s events.</source>
        <translation>%1 stuurde de gebeurtenissen van de agenda niet.</translation>
    </message>
    <message>
        <source>%1 is not a CalDAV server (it did not answer as one).</source>
        <translation>%1 is geen CalDAV-server (het antwoordde niet als een).</translation>
    </message>
    <message>
        <source>%1 points to another server for your account (%2): the password is not sent there; enter a calendar&apos;s address instead.</source>
        <translation>%1 verwijst voor uw account naar een andere server (%2): het wachtwoord wordt daar niet heen gestuurd; voer in plaats daarvan het adres van een agenda in.</translation>
    </message>
    <message>
        <source>%1 points to another server for your calendars (%2): the password is not sent there; enter a calendar&apos;s address instead.</source>
        <translation>%1 verwijst voor uw agenda&apos;s naar een andere server (%2): het wachtwoord wordt daar niet heen gestuurd; voer in plaats daarvan het adres van een agenda in.</translation>
    </message>
    <message>
        <source>%1 does not say where your calendars are: enter a calendar&apos;s address instead.</source>
        <translation>%1 zegt niet waar uw agenda&apos;s zijn: voer in plaats daarvan het adres van een agenda in.</translation>
    </message>
    <message>
        <source>Connected to %1, but it has no calendars for this user.</source>
        <translation>Verbonden met %1, maar het heeft geen agenda&apos;s voor deze gebruiker.</translation>
    </message>
    <message>
        <source>No server or calendar address is set.</source>
        <translation>Er is geen server- of agenda-adres ingesteld.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>‘%1’ is geen webadres.</translation>
    </message>
    <message>
        <source>The address of %1 holds a password: it belongs in the keyring or the password command, not in the profile.</source>
        <translation>Het adres van %1 bevat een wachtwoord: dat hoort in de sleutelbos of het wachtwoordcommando, niet in het profiel.</translation>
    </message>
    <message>
        <source>%1 is not encrypted (http://): only https:// is used for a server on another machine.</source>
        <translation>%1 is niet versleuteld (http://): voor een server op een andere machine wordt alleen https:// gebruikt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http:// or https:// address.</source>
        <translation>‘%1’ is geen http://- of https://-adres.</translation>
    </message>
    <message>
        <source>The password command %1 could not be started: %2</source>
        <translation>Het wachtwoordcommando %1 kon niet worden gestart: %2</translation>
    </message>
    <message>
        <source>The password command %1 did not finish within a minute.</source>
        <translation>Het wachtwoordcommando %1 was niet binnen een minuut klaar.</translation>
    </message>
    <message>
        <source>The password command %1 failed (exit code %2).</source>
        <translation>Het wachtwoordcommando %1 is mislukt (afsluitcode %2).</translation>
    </message>
    <message>
        <source>The password command %1 printed no password.</source>
        <translation>Het wachtwoordcommando %1 gaf geen wachtwoord.</translation>
    </message>
    <message>
        <source>No password is stored for %1: set one in Calendar Account, or a &quot;Password Command&quot;.</source>
        <translation>Er is geen wachtwoord opgeslagen voor %1: stel er een in bij Agenda-account, of een ‘Password Command’.</translation>
    </message>
    <message>
        <source>No password for %1 could be read from the keyring (%2).</source>
        <translation>Er kon geen wachtwoord voor %1 uit de sleutelbos worden gelezen (%2).</translation>
    </message>
    <message>
        <source>Connected: found 1 calendar.</source>
        <translation>Verbonden: 1 agenda gevonden.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncTip</name>
    <message>
        <source>Calendar sync: the calendar is read-only; reminders closed here stay open on your other devices</source>
        <translation>Agendasynchronisatie: de agenda is alleen-lezen; hier gesloten herinneringen blijven open op je andere apparaten</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar listed no events; 1 reminder kept until it does so again</source>
        <translation>Agendasynchronisatie: de agenda gaf geen afspraken; 1 herinnering bewaard tot ze er weer geeft</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar listed no events; %1 reminders kept until it does so again</source>
        <translation>Agendasynchronisatie: de agenda gaf geen afspraken; %1 herinneringen bewaard tot ze er weer geeft</translation>
    </message>
    <message>
        <source>not synced yet</source>
        <translation>nog niet gesynchroniseerd</translation>
    </message>
    <message>
        <source>last synced %1</source>
        <translation>laatst gesynchroniseerd %1</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>server niet bereikbaar</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>verkeerd wachtwoord</translation>
    </message>
    <message>
        <source>server error</source>
        <translation>serverfout</translation>
    </message>
    <message>
        <source>see Calendar Account</source>
        <translation>zie Agenda-account</translation>
    </message>
    <message>
        <source>Calendar sync: %1, %2</source>
        <translation>Agendasynchronisatie: %1, %2</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar &quot;%1&quot; is read-only; reminders closed here stay open on your other devices</source>
        <translation>Agendasynchronisatie: de agenda &quot;%1&quot; is alleen-lezen; hier gesloten herinneringen blijven open op je andere apparaten</translation>
    </message>
    <message>
        <source>%1 at &quot;%2&quot;</source>
        <translation>%1 bij &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>TransferText</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>past</source>
        <translation>voorbij</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>al aanwezig</translation>
    </message>
    <message>
        <source>cancelled or done</source>
        <translation>geannuleerd of afgerond</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>geen datum</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ongeldig</translation>
    </message>
    <message>
        <source>Imported 1 reminder</source>
        <translation>1 herinnering geïmporteerd</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reminders</source>
        <translation>
            <numerusform>%n herinnering geïmporteerd</numerusform>
            <numerusform>%n herinneringen geïmporteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>, skipped %1</source>
        <translation>, overgeslagen: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>1 event is still to come but its alarm time has passed: it reminds at the next minute.</source>
        <translation>1 gebeurtenis moet nog komen, maar de alarmtijd is voorbij: de herinnering komt in de volgende minuut.</translation>
    </message>
    <message numerus="yes">
        <source>%n events are still to come but their alarm times have passed: they remind at the next minute.</source>
        <translation>
            <numerusform>%n gebeurtenis moet nog komen, maar de alarmtijd is voorbij: de herinnering komt in de volgende minuut.</numerusform>
            <numerusform>%n gebeurtenissen moeten nog komen, maar hun alarmtijden zijn voorbij: de herinneringen komen in de volgende minuut.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event imported before had changed: its earlier reminder was replaced.</source>
        <translation>1 eerder geïmporteerde gebeurtenis was gewijzigd: de eerdere herinnering is vervangen.</translation>
    </message>
    <message numerus="yes">
        <source>%n events imported before had changed: their earlier reminders were replaced.</source>
        <translation>
            <numerusform>%n eerder geïmporteerde gebeurtenis was gewijzigd: de eerdere herinnering is vervangen.</numerusform>
            <numerusform>%n eerder geïmporteerde gebeurtenissen waren gewijzigd: hun eerdere herinneringen zijn vervangen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event imported before is cancelled or done now: its reminder was removed.</source>
        <translation>1 eerder geïmporteerde gebeurtenis is nu geannuleerd of afgerond: de herinnering is verwijderd.</translation>
    </message>
    <message numerus="yes">
        <source>%n events imported before are cancelled or done now: their reminders were removed.</source>
        <translation>
            <numerusform>%n eerder geïmporteerde gebeurtenis is nu geannuleerd of afgerond: de herinnering is verwijderd.</numerusform>
            <numerusform>%n eerder geïmporteerde gebeurtenissen zijn nu geannuleerd of afgerond: hun herinneringen zijn verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 repeating reminder lost the end of its series (UNTIL or COUNT): it repeats until deleted.</source>
        <translation>1 terugkerende herinnering is het einde van haar reeks (UNTIL of COUNT) kwijt: ze herhaalt zich tot ze verwijderd wordt.</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating reminders lost the end of their series (UNTIL or COUNT): they repeat until deleted.</source>
        <translation>
            <numerusform>%n terugkerende herinnering is het einde van haar reeks (UNTIL of COUNT) kwijt: ze herhaalt zich tot ze verwijderd wordt.</numerusform>
            <numerusform>%n terugkerende herinneringen zijn het einde van hun reeks (UNTIL of COUNT) kwijt: ze herhalen zich tot ze verwijderd worden.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event repeats in a way Tidewell can&apos;t keep: only its next occurrence was imported.</source>
        <translation>1 gebeurtenis herhaalt zich op een manier die Tidewell niet kan bewaren: alleen de volgende keer is geïmporteerd.</translation>
    </message>
    <message numerus="yes">
        <source>%n events repeat in a way Tidewell can&apos;t keep: only their next occurrences were imported.</source>
        <translation>
            <numerusform>%n gebeurtenis herhaalt zich op een manier die Tidewell niet kan bewaren: alleen de volgende keer is geïmporteerd.</numerusform>
            <numerusform>%n gebeurtenissen herhalen zich op een manier die Tidewell niet kan bewaren: alleen hun volgende keren zijn geïmporteerd.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are in %1.</source>
        <translation>Ze staan in %1.</translation>
    </message>
    <message>
        <source>1 event repeats more often than daily: only its next occurrence was imported.</source>
        <translation>1 gebeurtenis herhaalt vaker dan dagelijks: alleen de volgende keer is geïmporteerd.</translation>
    </message>
    <message numerus="yes">
        <source>%n events repeat more often than daily: only their next occurrences were imported.</source>
        <translation>
            <numerusform>%n gebeurtenis herhaalt vaker dan dagelijks: alleen de volgende keer is geïmporteerd.</numerusform>
            <numerusform>%n gebeurtenissen herhalen vaker dan dagelijks: alleen de volgende keren zijn geïmporteerd.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; Tidewell imports at most %2 events at a time.</source>
        <translation>Het bestand is groter dan %1 MB; Tidewell importeert hoogstens %2 gebeurtenissen tegelijk.</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text, which an iCalendar file must be.</source>
        <translation>Het bestand is geen geldige UTF-8-tekst, wat een iCalendar-bestand moet zijn.</translation>
    </message>
    <message>
        <source>The file holds binary data, not iCalendar text.</source>
        <translation>Het bestand bevat binaire gegevens, geen iCalendar-tekst.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>Het bestand is geen iCalendar-bestand: het begint niet met BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file holds %1 events; Tidewell imports at most %2 at a time.</source>
        <translation>Het bestand bevat %1 gebeurtenissen; Tidewell importeert er hoogstens %2 tegelijk.</translation>
    </message>
    <message>
        <source>The file is not a complete iCalendar file: it may have been cut short.</source>
        <translation>Het bestand is geen volledig iCalendar-bestand: het is misschien afgekapt.</translation>
    </message>
    <message>
        <source>The file nests components more than %1 deep, which no calendar does.</source>
        <translation>Het bestand nest onderdelen meer dan %1 diep, wat geen agenda doet.</translation>
    </message>
    <message>
        <source>An event or other part of the file has more than %1 properties; Tidewell reads at most %1.</source>
        <translation>Een gebeurtenis of ander deel van het bestand heeft meer dan %1 eigenschappen; Tidewell leest er hoogstens %1.</translation>
    </message>
    <message>
        <source>(without a name)</source>
        <translation>(zonder naam)</translation>
    </message>
    <message>
        <source>The file&apos;s time zone &quot;%1&quot; changes its clock more than %2 times a year; Tidewell cannot use such a zone.</source>
        <translation>De tijdzone ‘%1’ van het bestand verzet de klok meer dan %2 keer per jaar; Tidewell kan zo&apos;n zone niet gebruiken.</translation>
    </message>
    <message>
        <source>at no set frequency</source>
        <translation>zonder vaste frequentie</translation>
    </message>
    <message>
        <source>The file&apos;s time zone &quot;%1&quot; changes its clock by a rule that repeats %2, not yearly; Tidewell cannot use such a zone.</source>
        <translation>De tijdzone ‘%1’ van het bestand verzet de klok volgens een regel die %2 herhaalt, niet jaarlijks; Tidewell kan zo&apos;n zone niet gebruiken.</translation>
    </message>
    <message>
        <source>The file&apos;s time zones change their clocks more than %1 times in all; Tidewell cannot use so many.</source>
        <translation>De tijdzones van het bestand verzetten de klok in totaal meer dan %1 keer; zoveel kan Tidewell niet gebruiken.</translation>
    </message>
    <message>
        <source>There are %1 reminders; Tidewell writes at most %2 to one file, as many as an import reads.</source>
        <translation>Er zijn %1 herinneringen; Tidewell schrijft er hoogstens %2 naar één bestand, zoveel als een import leest.</translation>
    </message>
    <message>
        <source>The reminders would make a file larger than %1 MB, more than an import reads.</source>
        <translation>De herinneringen zouden een bestand groter dan %1 MB geven, meer dan een import leest.</translation>
    </message>
    <message>
        <source>%1 is of another version</source>
        <translation>%1 is van een andere versie</translation>
    </message>
    <message>
        <source>its iCalendar module could not be loaded (%1)</source>
        <translation>de iCalendar-module kon niet worden geladen (%1)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>de standaarduitvoer</translation>
    </message>
    <message>
        <source>Exported 1 reminder to %1.</source>
        <translation>1 herinnering geëxporteerd naar %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n reminders to %1.</source>
        <translation>
            <numerusform>%n herinnering geëxporteerd naar %1.</numerusform>
            <numerusform>%n herinneringen geëxporteerd naar %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 item whose day or time is not valid.</source>
        <translation>1 item met een ongeldige dag of tijd weggelaten.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n items whose day or time is not valid.</source>
        <translation>
            <numerusform>%n item met een ongeldige dag of tijd weggelaten.</numerusform>
            <numerusform>%n items met een ongeldige dag of tijd weggelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not read %2: %3.</source>
        <translation>%1 kon %2 niet lezen: %3.</translation>
    </message>
    <message>
        <source>%1 could not write %2: %3.</source>
        <translation>%1 kon niet naar %2 schrijven: %3.</translation>
    </message>
    <message>
        <source>%1 could not import %2: %3.</source>
        <translation>%1 kon %2 niet importeren: %3.</translation>
    </message>
    <message>
        <source>%1 could not export to %2: %3.</source>
        <translation>%1 kon niet naar %2 exporteren: %3.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Er is niets geëxporteerd.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>dat bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 Nothing was imported from %2.</source>
        <translation>%1 Er is niets uit %2 geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 Nothing was exported to %2.</source>
        <translation>%1 Er is niets naar %2 geëxporteerd.</translation>
    </message>
    <message>
        <source>The import of %1 was cancelled.</source>
        <translation>De import van %1 is geannuleerd.</translation>
    </message>
    <message>
        <source>%1 is damaged. It only records where imported and synced reminders came from: move it aside (a new one is made) and import again. %2</source>
        <translation>%1 is beschadigd. Het houdt alleen bij waar geïmporteerde en gesynchroniseerde herinneringen vandaan kwamen: zet het opzij (er wordt een nieuw gemaakt) en importeer opnieuw. %2</translation>
    </message>
</context>
</TS>
