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
};
