// Reset_All_State: every module's state back to the start of a run.
// Not reached by the program: the tests call it before each test.
#include "stahl_ec3/reset.h"
#include "stahl_ec3/oliprdlg.h"
#include "stahl_ec3/shelldlg.h"

#include "host/hostdigits.h"
#include "host/consts.h"
#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hosttext.h"
#include "host/hostoli.h"
#include "host/hostproc.h"
#include "host/px/hostpxlog.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "host/hostwin.h"
#include "itools/dlg/dlgfact.h"
#include "itools/dlg/dlggrade.h"
#include "itools/dlg/dlgkit.h"
#include "itools/dlg/dlgmsg.h"
#include "itools/dlg/dlgpage.h"
#include "itools/dlg/dlgprog.h"
#include "itools/ioli/iolichain.h"
#include "itools/ioli/iolichart.h"
#include "itools/ioli/iolilast.h"
#include "itools/ioli/iolipic.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/iolisym.h"
#include "itools/ioli/iolitab.h"
#include "itools/ioli/iolitabkey.h"
#include "itools/ioli/iolitxt.h"
#include "itools/ioli/ioliwrap.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/ioliwrtlay.h"
#include "itools/ioli/ioliwrtln.h"
#include "itools/ioli/ioliwrtver.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrobak.h"
#include "itools/ubro/ubrobar.h"
#include "itools/ubro/ubrodata.h"
#include "itools/ubro/ubromsg.h"
#include "itools/ubro/ubrotext.h"
#include "itools/ubro/ubrotimer.h"
#include "itools/screen/scrpal.h"
#include "itools/screen/scrutil.h"
#include "itools/screen/scrworld.h"
#include "itools/ioli/verdict.h"
#include "kvixextr/alguete.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/profil/profil.h"
#include "kvixextr/profil/profildb.h"
#include "kvixextr/profil/profilman.h"
#include "kvixextr/widgets/viewarea.h"
#include "kvixextr/qimport/qimport.h"
#include "kvixextr/qimport/qimprun.h"
#include "kvixextr/qimport/qimpsolv.h"
#include "kvixextr/qimport/qimpoutl.h"
#include "kvixextr/qimport/qimppic.h"
#include "kvixextr/qimport/qimpstore.h"
#include "kvixextr/seccheck/seccontour.h"
#include "kvixextr/seccheck/secdraw.h"
#include "kvixextr/seccheck/secolidraw.h"
#include "kvixextr/seccheck/seccheck.h"
#include "kvixextr/seccheck/secchkdesc.h"
#include "kvixextr/seccheck/secchkset.h"
#include "kvixextr/seccheck/secvals.h"
#include "kvixextr/stguete.h"
#include "kvixextr/widgets/rowtab.h"
#include "kvixextr/widgets/toolbar.h"
#include "kvixextr/xmasque/xmqelem.h"
#include "kvixextr/xmasque/xmqdin.h"
#include "kvixextr/xmasque/xmqequi.h"
#include "kvixextr/xmasque/xmqplane.h"
#include "kvixextr/xmasque/xmqrc.h"
#include "kvixextr/xmasque/xmqusolv.h"
#include "material/comp/compmeth.h"
#include "material/keyfile.h"
#include "material/keysheet.h"
#include "material/material.h"
#include "material/matrows.h"
#include "material/bolt/fastsheet.h"
#include "nad/nadapp.h"
#include "nad/nadec2.h"
#include "nad/nadec2fac.h"
#include "nad/nadedit.h"
#include "nad/nadleg.h"
#include "nad/nadnorm.h"
#include "nad/nadpg2.h"
#include "nad/nadpg3.h"
#include "nad/nadprt.h"
#include "nad/nadprt2.h"
#include "nad/nadprt5.h"
#include "nad/nadprt69.h"
#include "nad/nadsect.h"
#include "nad/nadset.h"
#include "nad/nadwarn.h"
#include "material/stprof/proflib.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenkchk.h"
#include "stahl_ec3/gelenkanschl/gelscreen.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketch.h"
#include "material/stprof/stprofdwqb.h"
#include "material/stprof/stprofinp.h"
#include "material/stprof/stprofio.h"
#include "material/stprof/stprofsec.h"
#include "material/stprof/stprofstif.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/ntbolt/ntbolted.h"
#include "stahl_ec3/gelenkanschl/gellastpg.h"
#include "stahl_ec3/gelenkanschl/gelimport.h"
#include "stahl_ec3/dlgwire.h"
#include "nad/nadpg0.h"
#include "nad/nadpg5.h"
#include "nad/nadpg69.h"
#include "nad/nadseldlg.h"
#include "stahl_ec3/olihead.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/profile/profelast.h"
#include "stahl_ec3/profile/profstress.h"
#include "stahl_ec3/sketch/profsketch.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typexport.h"
#include "stahl_ec3/typverb/typpage.h"
#include "stahl_ec3/typverb/typsel.h"
#include "stahl_ec3/typverb/typverb.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "vyrlib/vyrbusy.h"
#include "vyrlib/vyrcut.h"
#include "vyrlib/vyrexport.h"
#include "vyrlib/vyrerror.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrtext.h"
#include "vyrlib/vyrtool.h"

namespace {

// The program's own modules: start-up, profiles, connections, print list and drawings.
void reset_stahl_ec3()
{
    // stahl_ec3: start-up and the typed connection's calculation and export
    Reset_Startup_State();
    Reset_Typverb_Sheet_State();
    Reset_Typverb_Calc_State();
    Reset_Typverb_Export_State();
    // stahl_ec3: steel profiles
    Reset_Profile_Library_State();
    Reset_Profile_Input_State();
    Reset_Profile_DWQB_State();
    Reset_Stiffener_State();
    Reset_Stress_Suffix_State();
    Reset_Profile_Point_State();
    Reset_Profile_File_State();
    Reset_Profile_Section_State();
    // stahl_ec3: typed connections
    Reset_Typverb_Catalog();
    Reset_Typverb_State();
    Reset_Typverb_Page_State();
    Reset_Typverb_Select_State();
    // stahl_ec3: hinged connection
    Reset_Gelenklasten_State();
    Reset_Gelenklasten_Page_State();
    Reset_Gelenklasten_Import_State();
    Reset_Gelenkanschl_Calc_State();
    Reset_Gelenkanschl_Data_State();
    Reset_Gelenkanschl_Sketch_State();
    Reset_Gelenkanschl_View_State();
    // stahl_ec3: hinged-connection verification
    Reset_Gelenkanschl_Basic_State();
    Reset_NT_Bolted_State();
    // stahl_ec3: print list
    Reset_OLI_Head_State();
    // The latch numbers and the stored clicks have to go together. latch_id hands out numbers from
    // 1 in the order in which flags first appear, so once the table is empty the same number can
    // mean another button. A clicked_updown of 5 left behind is 2 * 2 + 1: if the second flag
    // registered afterwards belonged to an up-down button, it would be set to 2 without a click.
    // The table holds only the addresses of the callers' flags, so these are forgotten, not freed,
    // and the flags keep their values.
    Reset_Shell_Dialog_State();
    Reset_Oliprops_Dialog_State();
    // stahl_ec3: drawings
    Reset_Plot_Colour_Table();
    // Draw_Utilisation_Bar stores its colour numbers at its first draw. Reset_Shell_Dialog_State
    // has cleared bar_colours_made by now, so the next bar asks Nearest_RGB_Color again and
    // carries no number over from before this reset.
    Reset_Screen_Palette();
    Reset_World_Drawing();
    Reset_Screen_Utilities();
    Reset_Profile_Sketch_State();
}

// The material layer: keyword files, grades, rows, fasteners and component names.
void reset_material()
{
    Reset_Keyword_Read_State();
    Reset_Keyword_Sheet_State();
    Forget_Stguete_Name_List();
    Reset_Material_Rows_State();
    Reset_Fastener_Sheet_State();
    Reset_Component_Name_State();
}

// The national annex layer: settings, rule flags, sections and pages.
void reset_nad()
{
    Reset_NAD_Set_State();
    Reset_NAD_Edit_State();
    Reset_NAD_App_State();
    Free_Legacy_NAD_List();
    Forget_NAD_EC2_German_Values();
    Reset_EC2_Factor_Cache();
    // EC2, EC3, EC5 and EC69 take two calls each in this function, one for the rule flags here and
    // one for the page further down; EC0 has the page call alone. A code that gains rule flags and
    // a page needs a line in both groups.
    Reset_NAD_EC2_Rule_Flags();
    Reset_NAD_EC3_Rule_Flags();
    Reset_NAD_EC5_Rule_Flags();
    Reset_NAD_EC69_Rule_Flags();
    Reset_NAD_Section_State();
    Reset_NAD_Warning_Position();
    Reset_NAD_Selection_Dialog_State();
    Reset_NAD_EC0_Page_State();
    Reset_NAD_EC5_Page_State();
    Reset_NAD_EC69_Page_State();
    Reset_NAD_EC2_Page_State();
    Reset_NAD_EC3_Page_State();
    // This is a setter, not a reset, so the starting value 0 is written out here. It has to stay
    // equal to the value the module starts with, or a reset run would begin differently from a
    // fresh process.
    Set_Literature_Variant(0);
}

// The section layer: profiles, imports, section values and checks, drawings and tools.
void reset_kvixextr()
{
    Reset_DWQB_State();
    Reset_Profil_State();
    Clear_ProfilData_Cache();
    Reset_Profile_Manager_State();
    Reset_Qimport_State();
    Reset_Qimport_Store_State();
    Reset_Qimport_Run_State();
    Reset_VANO_EIN_State();
    Reset_Qimport_Outline_State();
    Reset_Qimport_Picture_State();
    Reset_Section_Values_State();
    Reset_Profil_Draw_State();
    Reset_Profil_Plot_State();
    Reset_Section_Contour_State();
    Reset_Section_Check_Settings();
    Reset_Section_Check_State();
    Reset_View_Area_State(); // with the drawing, editing, drop-downs, text areas and comment sheet
    Reset_Check_Description_State();
    Delete_All_Alguete_User_Grades();
    Delete_All_Stguete_User_Grades();
    Reset_Xmasque_Module_State();
    Reset_Xmasque_Plane_State();
    Reset_Xmasque_Iter_State();
    Reset_Xmasque_Ultimate_Solve_State();
    Reset_Xmasque_Design_State();
    Reset_Xmasque_RC_State();
    Reset_Toolbar_State();
    Reset_Row_Table_State();
}

// The tools layer: dialogs, plots, the print list writer, texts and files; the allocation count last.
void reset_itools()
{
    Reset_Dialog_Kit();
    // Installs something instead of clearing it, because the port belongs to the state a run
    // starts with. It stands after Reset_Dialog_Kit, so that whatever the kit's reset clears
    // cannot take the port away again.
    Install_Dialog_View_Area_Port();
    Reset_Dialog_Page_State();
    Reset_Progress_State();
    Reset_Message_Window_State();
    Reset_Grade_Panel_State();
    Reset_Factor_Table_State();
    Reset_Verdict_State();
    Reset_Plot_State();
    Reset_Plot_Chart_State();
    Reset_Dimension_Chain_State();
    Reset_OLI_Combination_State();
    Set_OLI_Picture_Folder("");
    Reset_OLI_Symbol_State();
    Reset_OLI_Table_State();
    Clear_OLI_Table_Keys();
    Reset_OLI_Text_Block_State();
    Restart_OLI_Writer();
    // The starting width is a literal here, so it must be changed together with the initial value
    // in the wrapping module. Standing after Restart_OLI_Writer, it holds whatever the restart
    // does to the width.
    Set_Wrap_Width(600);
    Reset_OLI_Heading_State();
    Reset_OLI_Layout_State();
    Reset_OLI_Line_State();
    // The constant is passed on rather than a number, so a new format version needs no change on
    // this line, unlike the width above.
    Set_OLI_Format_Version(OLI_FORMAT_VERSION);
    Reset_Message_Output_State();
    Reset_Text_List_State();
    Reset_Sheet_Callback_State();
    Reset_Data_File_State();
    Reset_Backup_State();
    Reset_Rebar_Area_Dialog();
    Reset_Alloc_State(); // last: the blocks freed above are counted first
}

// The library layer: cut import, export, busy animation, errors and file prefixes.
void reset_vyrlib()
{
    Reset_Cut_Import(); // before the export blocks: it frees its cut objects
    Reset_Host_Tools();
    Reset_VXP_Export();
    Reset_Busy_State(); // before the screen: the animation draws on it
    Reset_Error_List_State();
    // The EXP file functions in shelldlg.cpp keep no name that could outlive this reset:
    // exp_suffix builds the ending from Get_File_Number at each call, "_03.EXP" for file number 3,
    // and the prefix is left to Open_Prefixed_File. An EXP file already on disk is not removed by
    // Reset_Shell_Dialog_State.
    Reset_File_Prefix_State();
    // Whatever was set for the case of no memory stays in force up to here, through the resets
    // called before it; only the host layer still follows.
    Reset_No_Memory_Exit();
}

// The host layer: windows, pixels, sheets, events, messages, print list, processes, environment,
// the utilisation band.
void reset_host()
{
    Host_Reset_Window_State(); // before the screen it shows
    Host_Reset_Px_State();
    Reset_Host_Px_Log();
    Host_Reset_Sheet_State();
    Host_Reset_Event_State();
    Host_Reset_Message_State();
    Host_Reset_Text_State();
    Host_Reset_Oli_State();
    Host_Reset_Proc_State();
    Host_Reset_Env_State();
    Host_Reset_Digits_State();
    // The bar drawn by Draw_Utilisation_Bar does not depend on this call, as its colours were
    // already dropped by Reset_Shell_Dialog_State in the first layer.
    Reset_Utilisation_Band();
}

} // namespace

// Takes no choice of modules and reports nothing: the seven layer functions run one after another
// without a condition. Call it while no dialog is open. Show_End_Dialog and Show_Question_Box keep
// the handle of their view area in a local DialogFrame and pass it to Delete_View_Area when they
// close, so a reset made from a content callback would leave them with a handle from before
// Reset_View_Area_State.
void Reset_All_State(void)
{
    // No injected allocation failure while the modules let go.
    Vyr_Set_Alloc_Failure(-1);

    reset_stahl_ec3();
    reset_material();
    reset_nad();
    reset_kvixextr();
    reset_itools();
    // The order Reset_Busy_State needs reaches across two functions: the screen its animation
    // draws on is only reset in reset_host. Moving the host layer up would break that rule even
    // with reset_vyrlib itself unchanged.
    reset_vyrlib();
    reset_host();
}
