// The notes and Hindi titles of the depreciation and business schedules' pages.
export const BUSINESS_NOTES: Record<string, string> = {
  scheduledpmdoa: 'Details of Depreciation on Plants & Machineries and other assets',
  scheduledpm: 'Depreciation on Plant and Machinery (Other than assets on which full capital expenditure is allowable as deduction under any other section)',
  scheduledoa: 'Depreciation on Other Assets(Other than assets on which full capital expenditure is allowable as deduction)',
  scheduledpm_plantmachinery_rate45:
    'Maximum rate of depreciation shall be restricted to 40% as per Rule 5 in case of new regime is opted u/s 115BAC. Hence WDV on the first day of previous year should be added in 40% block.',
  scheduledep: 'Summary of depreciation on assets (Other than assets on which full capital expenditure is allowable as deduction under any other section)',
  scheduledcg: 'Deemed Capital Gains on sale of depreciable assets',
  scheduleesr: 'Expenditure on scientific Research etc. Deduction under section 35 or 35CCC or 35CCD',
  itr3scheduleud: 'Unabsorbed depreciation and allowance under section 35(4)',
  schedule10aa: 'Deduction under Section 10AA',
  schedule10aa_deductsez_dedus10detail_undertaking_dedfromundertakingwithay_assmtyrunit:
    'Note: As per sec.10AA(1), the deduction will be available up to assessment year 2022-23',
  scheduleif: 'Information regarding partnership firms in which you are partner anytime during the previous year',
  schedulespi: 'Income of specified persons (spouse, minor child etc.) includable in income of the assessee as per section 64',
  schedulespi_specifiedperson_panofspecperson: 'Quoting of PAN of other person is mandatory if TDS credit is claimed',
};

export const BUSINESS_HINDI_LABELS: Record<string, string> = {
  scheduledpmdoa: 'अनुसूची डीपीएम-डीओए',
  scheduledpm: 'अनुसूची डीपीएम - संयंत्र और मशीनरी पर अवक्षयण',
  scheduledoa: 'अनुसूची डीओए - अन्य आस्तियों पर अवक्षयण',
  scheduledep: 'अनुसूची डीईपी - आस्तियों पर अवक्षयण का सारांश',
  scheduledcg: 'अनुसूची डीसीजी - अवक्षयणीय आस्तियों के विक्रय पर समझे गए पूंजी अभिलाभ',
  scheduleesr: 'अनुसूची ईएसआर - वैज्ञानिक अनुसंधान आदि पर व्यय',
  itr3scheduleud: 'अनुसूची यूडी - अनामेलित अवक्षयण और धारा 35(4) के अधीन भत्ता',
  schedule10aa: 'अनुसूची 10कक - धारा 10कक के अधीन कटौती',
  scheduleif: 'अनुसूची आईएफ - भागीदारी फर्मों के संबंध में जानकारी',
  schedulespi: 'अनुसूची एसपीआई - विनिर्दिष्ट व्यक्तियों की आय',
};
