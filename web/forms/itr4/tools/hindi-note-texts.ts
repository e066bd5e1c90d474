// Hindi of the notes and tooltips beside ITR-4's fields (total income, salary, house property,
// business codes, 80EE to 80EEB), by their English text.
export const HINDI_NOTE_TEXTS: Record<string, string> = {
  'Note: The Total Income Field includes LTCG u/s 112A . However, no tax would be payable on the said income.':
    'नोट: कुल आय फ़ील्ड में धारा 112A के अंतर्गत दीर्घकालिक पूंजी लाभ शामिल है। तथापि, उक्त आय पर कोई कर देय नहीं होगा।',
  "Since Nature of employment selected is 'Not Applicable', Schedule 'Salary' is greyed off. If you have Salary income, kindly select correct dropdown in Nature of employment in General Information.":
    "चूंकि चुनी गई रोज़गार की प्रकृति 'लागू नहीं' है, अनुसूची 'वेतन' निष्क्रिय है। यदि आपकी वेतन आय है, तो कृपया सामान्य जानकारी में रोज़गार की प्रकृति का सही विकल्प चुनें।",
  ['Note:-Maximum loss from house property that can be set-off is INR 2, 00,000. To avail the benefit of carry forward and set of loss, please use ITR -3/5.\n' +
  "For old tax regime-when type of housed property is other than 'self occupied'-Maximum loss from House Property that can be set-off is INR 2, 00,000.To avail the benefit of carry forward and set of loss, please use ITR -2\n" +
  "For New tax regime:-'Set off of loss under the house property is not allowed in the new(default) tax regime'"]:
    'नोट:- गृह संपत्ति से अधिकतम हानि जिसका समायोजन किया जा सकता है, INR 2,00,000 है। हानि को आगे ले जाने और समायोजन का लाभ लेने के लिए कृपया ITR-3/5 का उपयोग करें।\n' +
    "पुरानी कर व्यवस्था के लिए - जब गृह संपत्ति का प्रकार 'स्व-अधिभोग' से भिन्न हो - गृह संपत्ति से अधिकतम हानि जिसका समायोजन किया जा सकता है, INR 2,00,000 है। हानि को आगे ले जाने और समायोजन का लाभ लेने के लिए कृपया ITR-2 का उपयोग करें\n" +
    "नई कर व्यवस्था के लिए:- 'नई (डिफ़ॉल्ट) कर व्यवस्था में गृह संपत्ति की हानि का समायोजन अनुमत नहीं है'",
  "The business codes are listed in the instructions published with the notified form; the list can be downloaded from the tax portal's downloads page.":
    'व्यवसाय कोड अधिसूचित फ़ॉर्म के साथ प्रकाशित निर्देशों में सूचीबद्ध हैं; यह सूची कर पोर्टल के डाउनलोड पृष्ठ से डाउनलोड की जा सकती है।',
  'Maximum amount of deduction in this field cannot exceed Rs 50,000': 'इस फ़ील्ड में कटौती की अधिकतम राशि रु 50,000 से अधिक नहीं हो सकती',
  'Maximum amount of deduction in this field cannot exceed Rs 150,000': 'इस फ़ील्ड में कटौती की अधिकतम राशि रु 150,000 से अधिक नहीं हो सकती',
  'The assessee should not own any residential house property on the date of sanction of loan.':
    'ऋण स्वीकृति की तिथि पर निर्धारिती के पास कोई आवासीय गृह संपत्ति नहीं होनी चाहिए।',
};
