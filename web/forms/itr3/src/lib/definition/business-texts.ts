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
  itr3schedulebp: 'Computation of income from business or profession',
  itr3schedulebp_businessincoththanspec_inccredpl_firmshareinc: 'Please ensure corresponding amount is mentioned in schedule IF',
  itr3schedulebp_businessincoththanspec_inccredpl_aopboisharinc: 'Please ensure corresponding amount is mentioned in schedule EI',
  itr3schedulebp_businessincoththanspec_inccredpl_otherexmptincdtl_otherexmptincdtls_operatingrevenueamt: 'Please ensure corresponding amount is mentioned in schedule EI',
  itr3schedulebp_businessincoththanspec_depreciationallowitact32_depreciationallowus32_1_i: 'Applicable only for the power sector',
  itr3schedulebp_businessincoththanspec_deemincus41: 'Report only the income under section 41 that is not credited to the profit and loss account; it should match the figure of the tax audit report, if any',
  itr3schedulebp_itr3schedulebp_gr161: '(including income from salary, commission, bonus and interest from firms in which individual/HUF/prop. concern is a partner)',
  itr3schedulebp_businessincoththanspec_anyothincnotinclinothers:
    'Minimum amount should be sum of negative values of Col (3-2) of Schedule ESR i.e. if amount deductible under section 35 or 35CCC or 35CCD  is lower than amount debited to P&L account',
  itr3schedulebp_itr3schedulebp_gr215:
    '(If rule 7A, 7B or 8 is not applicable, enter same figure as in 40) (If loss take the figure to 2i of item E) (37a + 37b + 37c + 37d + 37e + 37f )',
  itr3schedulebp_businessincoththanspec_chrgblincundrrule7: 'The amount shall not exceed amount shown at 4(b)(i)',
  itr3schedulebp_businessincoththanspec_deemedchrgblincundrrule7a: 'The amount shall be minimum of 35 percent of amount shown at 4(b)(ii)',
  itr3schedulebp_businessincoththanspec_deemedchrgblincundrrule7b1: 'The amount shall be minimum of 25 percent of amount shown at 4(b)(iii)',
  itr3schedulebp_businessincoththanspec_deemedchrgblincundrrule7b1a: 'The amount shall be minimum of 40 percent of amount shown at 4(b)(iv)',
  itr3schedulebp_businessincoththanspec_deemedchrgblincundrrule8: 'The amount shall be minimum of 40 percent of amount shown at 4(b)(v)',
  itr3schedulebp_specbusinessinc_adjustedplfrmspecubus: 'If loss, take the figure to 6ix of schedule CFL',
  itr3schedulebp_specifiedbusinessinc_plfrmspecifiedbus: 'If loss, take the figure to 7ix of schedule CFL',
  itr3schedulebp_bussetoffcurryr: 'Please include the income of the specified persons referred to in Schedule SPI  while computing the income under this head',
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
  itr3schedulebp: 'अनुसूची बीपी - कारोबार या वृत्ति से आय की संगणना',
  itr3schedulebp_businessincoththanspec: 'क. सट्टा कारोबार और विनिर्दिष्ट कारोबार से भिन्न कारोबार या वृत्ति से',
  itr3schedulebp_businessincoththanspec_inccredpl_otherexmptincdtl_otherexmptincdtls: 'कोई अन्य छूट प्राप्त आय (प्रकृति और रकम विनिर्दिष्ट करें)',
};
