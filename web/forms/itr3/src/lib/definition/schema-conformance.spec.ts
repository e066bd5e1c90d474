// ITR-3's exported returns against what the year's schema asks of them.
import { schemaConformanceSpecs } from 'orvane-shared/lib/form-kit/schema-check-testing';
import { ITR3_FORM } from '../itr3-form';

schemaConformanceSpecs(ITR3_FORM, undefined, { systemDate: '2026-07-15' });
