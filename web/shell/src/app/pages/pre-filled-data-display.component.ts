import { Component } from '@angular/core';

// The display of the pre-filled data; an empty page until it is built.
@Component({ selector: 'app-pre-filled-data-display', standalone: false, template: '<section id="pre-filled-data-display"></section>' })
export class PreFilledDataDisplayComponent {}
