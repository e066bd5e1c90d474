// The screen notes of ITR-3's Schedules OS, EI and PTI (under
// "itr3.form.notes."), and the Hindi titles of their screens.
export const OTHER_HEADS_NOTES: Record<string, string> = {
  scheduleos: 'Income from other sources',
  scheduleos_incoththanownracehorse_increliefus89aos: 'Please ensure to submit Form 10EE.',
  scheduleos_incoththanownracehorse_balancenoracehorse: 'If negative take the figure to 3i of schedule CYLA',
  scheduleos_incoththanownracehorse_othersgrossdtls_sourceamount:
    'If Any other income chargeable at special rate is selected then amount is mandatory or else delete the selected dropdown.',
  scheduleos_incoththanownracehorse_ptiothersgrossdtls_sourceamount:
    'If Pass through income  is selected then amount is mandatory or else delete the selected dropdown.',
  scheduleos_incoththanownracehorse_incchargblsplrateos_nriosdtaa:
    'Enable repeated selection of item number, country, and IT Act section.\nThe total of particular Section of IT Act (when selected multiple times) should flow to SI',
  scheduleei: 'Details of Exempt Income (Income not to be included in Total Income or not chargeable to tax)',
  scheduleei_othersinc_othersincdtls_othamount:
    "If dropdown is selected from ''Category & Subcategory''  then amount is mandatory or else delete the selected dropdown.",
  schedulepti: 'Pass Through Income details from business trust or investment fund as per section 115U, 115UA, 115UB',
  schedulepti_scheduleptidtls_invstmntcvrdus115ua115ub:
    'Note : If the above field is selected all the other fields of the table shall be mandatory except field Share of current year loss distributed by Investment fund and TDS on such amount',
};

export const OTHER_HEADS_HINDI_LABELS: Record<string, string> = {
  scheduleos: 'अनुसूची ओएस - अन्य स्रोतों से आय',
  scheduleos_scheduleos_gr5: '1. सामान्य लागू दरों पर कर योग्य सकल आय',
  scheduleos_scheduleos_gr73: '2. विशेष दरों पर प्रभार्य आय',
  scheduleos_incoththanownracehorse_incomenotified89atypeos: 'धारा 89क के अंतर्गत अधिसूचित देश में रखे गए सेवानिवृत्ति लाभ खाते से आय',
  scheduleos_incoththanownracehorse_othersinc_othersincdtls: 'अन्य',
  scheduleos_incoththanownracehorse_taxaccumulatedbalrecpf_taxaccmltdbalrecpfdtls: 'मान्यता प्राप्त भविष्य निधि का संचित शेष',
  scheduleos_incoththanownracehorse_othersgrossdtls: '2घ. विशेष दर पर प्रभार्य कोई अन्य आय',
  scheduleos_incoththanownracehorse_ptiothersgrossdtls: '2ङ. विशेष दरों पर प्रभार्य पास-थ्रू आय',
  scheduleos_incoththanownracehorse_incchargblsplrateos_nriosdtaa_nridtaadtlsschos: '2च. डीटीएए के अनुसार विशेष दरों पर प्रभार्य आय',
  scheduleei: 'अनुसूची ईआई',
  scheduleei_scheduleei_gr5: '2. सकल कृषि प्राप्तियाँ',
  scheduleei_excnetagriinc_excnetagriincdtls: 'कृषि भूमि का विवरण',
  scheduleei_othersinc_othersincdtls: 'अन्य छूट प्राप्त आय',
  scheduleei_incnotchrgblasperdtaa_incnotchrgblasperdtaadtls: 'डीटीएए के अनुसार कर योग्य न होने वाली आय',
  schedulepti: 'अनुसूची पीटीआई',
  schedulepti_scheduleptidtls: 'कारबार न्यास या निवेश निधि',
};
