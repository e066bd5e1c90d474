import { Component } from '@angular/core';

// The choice of how the data comes in; an empty page until it is built.
@Component({ selector: 'app-pre-filled-data-radio', standalone: false, template: '<section id="pre-filled-data-radio"></section>' })
export class PreFilledDataRadioComponent {}
